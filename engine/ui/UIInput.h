#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/UIEventHandler.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class UILabel;

// A text field. A touch selects it (the router's OnSelect); typed text arrives through
// `Insert` (the front-end's keyboard, or a test), each character checked by `validation` and
// `onValidate` and the whole kept within `characterLimit` characters (0: no limit). The label
// shows the value (stars for a password), or `defaultText` while it is empty. `onChange` runs
// after each change, `onSubmit` on Submit (the return key).
class UIInput : public Component
{
public:
    enum class InputType
    {
        Standard,
        AutoCorrect,
        Password,
    };
    enum class Validation
    {
        None,
        Integer,
        Float,
        Alphanumeric,
        Username,
        Name,
        Filename,
    };
    enum class KeyboardType
    {
        Default,
        ASCIICapable,
        NumbersAndPunctuation,
        URL,
        NumberPad,
        PhonePad,
        NamePhonePad,
        EmailAddress,
    };

    UIInput();
    UIInput(const UIInput&) = default;

    // The field whose handlers are running, and the selected field (nullptr when none).
    static UIInput* current;
    static UIInput* selection;

    Ref<UILabel> label;
    InputType inputType = InputType::Standard;
    Validation validation = Validation::None;
    KeyboardType keyboardType = KeyboardType::Default;
    // Keeps the keyboard's own text box hidden (phones); nothing headless.
    bool hideInput = false;
    int characterLimit = 0;
    // Kept for templates (the text colour while typing); headless nothing is drawn.
    Color activeTextColor = Color::white();
    UIEventHandlers onSubmit;
    UIEventHandlers onChange;
    // Asked for each typed character with the text so far and the position: the character to
    // add, or 0 to refuse it.
    std::function<char32_t(const std::string& text, int position, char32_t added)> onValidate;

    const std::string& value() const { return value_; }
    // Sets the value as typed (validated and limited); handlers run when it changed.
    void value(std::string text);
    const std::string& defaultText() const { return defaultText_; }
    void defaultText(std::string text);

    bool isSelected() const { return selection == this; }
    void isSelected(bool selected);
    // Types text at the end of the value.
    void Insert(std::string_view text);
    // Deletes the last character.
    void Backspace();
    // The return key: runs `onSubmit` and leaves the field.
    void Submit();
    void RemoveFocus() { isSelected(false); }

    // The character the rules let through at `position` of `text` (0 when refused).
    char32_t Validate(const std::u32string& text, int position, char32_t ch) const;

    void OnCreated() override;
    void OnDisabled() override;
    ~UIInput() override;

private:
    friend void RegisterUIComponents();
    void HandleSelect(const MessageArg& arg);
    void UpdateLabel();
    void SetValue(std::u32string text, bool notify);

    std::string value_;
    std::string defaultText_;
    bool defaultSeen_ = false;
};

} // namespace engine
