/*
 * Filters text into a field's value and mirrors that value in its label. Inserted, deleted,
 * assigned and template text all pass through SetValue, which rebuilds the value character by
 * character with Validate and onValidate, then refreshes the label and may run onChange. Two
 * static pointers are shared by all fields: one marks whose handlers are running and blocks nested
 * runs, the other holds the selected field.
 */
#include "engine/ui/UIInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIText.h"

namespace engine {

UIInput* UIInput::current = nullptr;
UIInput* UIInput::selection = nullptr;

namespace {

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
bool IsLower(char32_t c)
{
    return c >= U'a' && c <= U'z';
}
bool IsUpper(char32_t c)
{
    return c >= U'A' && c <= U'Z';
}

} // namespace

UIInput::UIInput()
{
    RegisterMessage("OnSelect", &UIInput::HandleSelect);
}

// The static selection is a plain pointer, so it must be cleared here or it would dangle.
UIInput::~UIInput()
{
    if (selection == this)
        selection = nullptr;
}

void UIInput::OnCreated()
{
    // The label's own text is taken as the default once, before SetValue below overwrites the
    // label. A copied field copies the flag too, so it keeps its default instead of reading a
    // label that may already show a value.
    if (!defaultSeen_) {
        defaultSeen_ = true;
        if (const UILabel* l = label.Get(); l && defaultText_.empty())
            defaultText_ = l->text();
    }
    // A value from the template is checked like typed text.
    SetValue(UIText::Decode(value_), false);
}

void UIInput::OnDisabled()
{
    if (selection == this)
        selection = nullptr;
}

void UIInput::defaultText(std::string text)
{
    // Marks the default as settled, so OnCreated keeps even an empty text set here.
    defaultSeen_ = true;
    defaultText_ = std::move(text);
    UpdateLabel();
}

void UIInput::HandleSelect(const MessageArg& arg)
{
    // A null result counts as deselection.
    const bool* selected = MessageValue<bool>(arg);
    isSelected(selected && *selected);
}

void UIInput::isSelected(bool selected)
{
    if (selected) {
        if (selection != this && enabled())
            selection = this;
    } else if (selection == this) {
        // Only the field that holds the selection clears it; a late deselect of one field leaves
        // another's selection alone.
        selection = nullptr;
    }
    UpdateLabel();
}

char32_t UIInput::Validate(const std::u32string& text, int position, char32_t ch) const
{
    if (ch == 0 || ch == U'\n' || ch == U'\r' || ch == U'\t')
        return 0;
    const auto has = [&](char32_t c) { return text.find(c) != std::u32string::npos; };
    switch (validation) {
    case Validation::None:
        return ch;
    case Validation::Integer:
        if (IsDigit(ch))
            return ch;
        // A minus is taken only as the first character: "12-3" becomes "123".
        if (ch == U'-' && position == 0 && !has(U'-'))
            return ch;
        return 0;
    case Validation::Float:
        if (IsDigit(ch))
            return ch;
        if (ch == U'-' && position == 0 && !has(U'-'))
            return ch;
        if (ch == U'.' && !has(U'.'))
            return ch;
        return 0;
    case Validation::Alphanumeric:
        return (IsDigit(ch) || IsLower(ch) || IsUpper(ch)) ? ch : 0;
    case Validation::Username:
        if (IsUpper(ch))
            return ch - U'A' + U'a';
        return (IsLower(ch) || IsDigit(ch)) ? ch : 0;
    case Validation::Name: {
        // The start of the text counts as following a space, so "jOHN  o'neil" becomes "John
        // O'neil": the second space is refused and the n after the apostrophe stays as typed.
        const char32_t before = position > 0 ? text[static_cast<std::size_t>(position - 1)] : U' ';
        // Capitals start the name and every word; after an apostrophe either case stays
        // ("O'Neil", "D'arcy"); elsewhere letters are lower case.
        if (IsLower(ch))
            return before == U' ' ? ch - U'a' + U'A' : ch;
        if (IsUpper(ch))
            return (before == U' ' || before == U'\'') ? ch : ch - U'A' + U'a';
        if (ch == U' ' && position > 0 && before != U' ' && before != U'\'')
            return ch;
        if (ch == U'\'' && position > 0 && before != U' ' && before != U'\'' && !has(U'\''))
            return ch;
        return 0;
    }
    case Validation::Filename:
        // The loop also visits the literal's closing zero, which cannot match because a zero was
        // refused above.
        for (char32_t bad : U":/\\<>|^*;\"`")
            if (ch == bad)
                return 0;
        return ch;
    }
    return ch;
}

// Positions count accepted characters, not typed ones: for Integer with a limit of 3, "1a234"
// gives "123".
void UIInput::SetValue(std::u32string text, bool notify)
{
    std::u32string accepted;
    for (char32_t ch : text) {
        if (characterLimit > 0 && static_cast<int>(accepted.size()) >= characterLimit)
            break;
        char32_t c = Validate(accepted, static_cast<int>(accepted.size()), ch);
        if (c != 0 && onValidate)
            c = onValidate(UIText::Encode(accepted), static_cast<int>(accepted.size()), c);
        if (c != 0)
            accepted.push_back(c);
    }
    std::string next = UIText::Encode(accepted);
    const bool changed = next != value_;
    value_ = std::move(next);
    UpdateLabel();
    // While any field's handlers run, a value set from them is stored and shown but runs no
    // further onChange, which stops recursion.
    if (changed && notify && current == nullptr) {
        current = this;
        UIEvents::Execute(onChange, {}, this);
        current = nullptr;
    }
}

void UIInput::value(std::string text)
{
    SetValue(UIText::Decode(text), true);
}

void UIInput::Insert(std::string_view text)
{
    // The whole text is checked again, not just the addition.
    SetValue(UIText::Decode(value_) + UIText::Decode(text), true);
}

void UIInput::Backspace()
{
    std::u32string chars = UIText::Decode(value_);
    if (chars.empty())
        return;
    chars.pop_back();
    SetValue(std::move(chars), true);
}

void UIInput::Submit()
{
    // A handler may destroy this field, so the reference is tested before the field is touched
    // again.
    const Ref<UIInput> self(this);
    if (current == nullptr) {
        current = this;
        UIEvents::Execute(onSubmit, {}, this);
        current = nullptr;
    }
    if (self)
        RemoveFocus();
}

void UIInput::UpdateLabel()
{
    UILabel* l = label.Get();
    if (l == nullptr)
        return;
    // A selected empty field shows nothing rather than the default text.
    if (value_.empty() && !isSelected()) {
        l->text(defaultText_);
        return;
    }
    if (inputType == InputType::Password)
        l->text(std::string(static_cast<std::size_t>(UIText::Length(value_)), '*'));
    else
        l->text(value_);
}

} // namespace engine
