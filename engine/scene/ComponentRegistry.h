#pragma once

// The component types that templates and scenes may name, with their serialisable fields.
//
// Loaded data can only name types registered here, and only set their registered fields, so a
// description never runs code of its own choosing. Registration is one declarative block per
// component, usually in the component's source file:
//
//   SP_REGISTER_COMPONENT(Mover, "Mover",
//       engine::Field("speed", &Mover::speed),
//       engine::Field("target", &Mover::target),      // engine::Ref<Transform>: a path
//       engine::Property("alpha", &Mover::alpha, &Mover::alpha), // through getter and setter
//       engine::BaseFields<MoverBase>());             // inherit MoverBase's fields
//
// or, in a function the program calls (needed for types whose source file nothing else
// references, since the linker drops unreferenced parts of a static library):
//
//   engine::ComponentRegistry::Global().Register<Mover>("Mover", engine::Field("speed", &Mover::speed));
//
// A type that cannot be constructed (abstract) is registered for its fields only: it may be a
// base, but a description cannot add it.

#include "engine/scene/Fields.h"
#include "engine/scene/RefFields.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;

// One serialisable field of a component type.
struct FieldInfo
{
    // Writes an already checked value into a component of the type.
    using Setter = std::function<void(Component&, FieldApply&)>;

    std::string name;
    // Checks a JSON value and keeps it ready to apply; nothing (with the reader's error set)
    // when the value is not of the field's format.
    std::function<std::optional<Setter>(const nlohmann::json&, FieldReader&)> prepare;
    // The field's current value as JSON.
    std::function<nlohmann::json(const Component&, FieldWriter&)> write;
};

struct ComponentType
{
    std::string name;
    std::type_index type = typeid(void);
    // Adds a new component of this type to an object; empty for types that cannot be made.
    std::function<Component*(GameObject&)> create;
    // The registered base type whose fields this one inherits, when there is one.
    std::optional<std::type_index> base;
    std::vector<FieldInfo> fields;
};

class ComponentRegistry
{
public:
    // The registry the templates and scenes use.
    static ComponentRegistry& Global();

    // False (and logged) when the name or the C++ type is already registered.
    bool Add(ComponentType type);

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    template <typename T> const ComponentType* Find() const { return Find(std::type_index(typeid(T))); }

    // A field of the type or of its registered bases (the nearest wins), or nullptr.
    const FieldInfo* FindField(const ComponentType& type, std::string_view field) const;
    // Every field of the type, its bases' first.
    std::vector<const FieldInfo*> AllFields(const ComponentType& type) const;
    // The registered type of a live component (its most derived registered type), or nullptr.
    const ComponentType* TypeOf(const Component& component) const;

    template <typename T, typename... Decls> bool Register(std::string name, Decls&&... decls);

    std::vector<std::string> Names() const;

private:
    std::map<std::string, ComponentType, std::less<>> byName_;
    std::map<std::type_index, std::string> byType_;
};

// Declarations that Register turns into FieldInfo once the component type is known.
template <typename Member, typename Class> struct FieldDecl
{
    std::string name;
    Member Class::*member;
};

template <typename Member, typename Class> FieldDecl<Member, Class> Field(std::string name, Member Class::*member)
{
    static_assert(Serialisable<Member>, "this field type has no FieldCodec");
    return {std::move(name), member};
}

// A value reached through a getter and a setter, for values whose change has effects
// (`float alpha() const; void alpha(float);` registers as Property("alpha", &Widget::alpha,
// &Widget::alpha)). The setter runs while the object is built, before OnCreated. Object
// references cannot be properties: they are only resolved once the whole tree exists.
template <typename Class, typename Got, typename Set> struct PropertyDecl
{
    std::string name;
    Got (Class::*getter)() const;
    void (Class::*setter)(Set);
};

template <typename Class, typename Got, typename Set>
PropertyDecl<Class, Got, Set> Property(std::string name, Got (Class::*getter)() const, void (Class::*setter)(Set))
{
    using Value = std::remove_cvref_t<Set>;
    static_assert(Serialisable<Value>, "this property type has no FieldCodec");
    static_assert(std::is_same_v<typename FieldCodec<Value>::Parsed, Value>,
                  "object references cannot be properties (declare them as fields)");
    return {std::move(name), getter, setter};
}

template <typename Base> struct BaseFieldsDecl
{};

template <typename Base> BaseFieldsDecl<Base> BaseFields()
{
    return {};
}

// Plain structs inside components (a list of waves, a spawn point) are values too: a JSON
// object of the struct's fields, each in its own format; members left out keep the value the
// struct already has, unknown members are errors. Declared once, at global scope:
//
//   SP_SERIALISABLE_STRUCT(WaveInfo, engine::Field("count", &WaveInfo::count),
//                          engine::Field("spawn", &WaveInfo::spawn));
//
// after which WaveInfo, std::vector<WaveInfo> and so on can be fields of any component.
template <typename T> struct StructCodec
{
    using Setter = std::function<void(T&, FieldApply&)>;
    using Parsed = std::vector<Setter>;

    static bool Read(const nlohmann::json& json, Parsed& out, FieldReader& reader)
    {
        if (!json.is_object())
            return reader.Fail("expected an object of fields");
        out.clear();
        for (const auto& [key, value] : json.items()) {
            bool found = false;
            bool ok = true;
            std::apply(
                [&](const auto&... decls) {
                    ((!found && decls.name == key ? (found = true, ok = ReadMember(decls, value, out, reader)) : false),
                     ...);
                },
                FieldCodec<T>::Fields());
            if (!found)
                return reader.Fail("unknown field \"" + key + "\"");
            if (!ok)
                return false;
        }
        return true;
    }
    static void Apply(const Parsed& parsed, T& out, FieldApply& apply)
    {
        for (const Setter& setter : parsed)
            setter(out, apply);
    }
    static nlohmann::json Write(const T& value, FieldWriter& writer)
    {
        nlohmann::json object = nlohmann::json::object();
        std::apply([&](const auto&... decls) { ((object[decls.name] = WriteMember(decls, value, writer)), ...); },
                   FieldCodec<T>::Fields());
        return object;
    }

private:
    template <typename Member, typename Class>
    static bool ReadMember(const FieldDecl<Member, Class>& decl, const nlohmann::json& value, Parsed& out,
                           FieldReader& reader)
    {
        static_assert(std::is_base_of_v<Class, T>, "the field belongs to another struct");
        FieldReader::Scope scope(reader, "." + decl.name);
        typename FieldCodec<Member>::Parsed parsed{};
        if (!FieldCodec<Member>::Read(value, parsed, reader))
            return false;
        out.push_back([member = decl.member, parsed = std::move(parsed)](T& object, FieldApply& apply) {
            FieldCodec<Member>::Apply(parsed, object.*member, apply);
        });
        return true;
    }
    template <typename Member, typename Class>
    static nlohmann::json WriteMember(const FieldDecl<Member, Class>& decl, const T& value, FieldWriter& writer)
    {
        return FieldCodec<Member>::Write(value.*(decl.member), writer);
    }
};

#define SP_SERIALISABLE_STRUCT(Type, ...)                                                                              \
    template <> struct engine::FieldCodec<Type> : engine::StructCodec<Type>                                            \
    {                                                                                                                  \
        static const auto& Fields()                                                                                    \
        {                                                                                                              \
            using namespace engine;                                                                                    \
            static const auto fields = std::make_tuple(__VA_ARGS__);                                                   \
            return fields;                                                                                             \
        }                                                                                                              \
    }

namespace detail {

// Adds a component through the object's own API; the object type is a template parameter so
// that this header does not need the core's headers.
template <typename T, typename Object> Component* AddComponentTo(Object& object)
{
    return object.template AddComponent<T>();
}

template <typename T, typename Member, typename Class> FieldInfo MakeField(FieldDecl<Member, Class> decl)
{
    static_assert(std::is_base_of_v<Class, T>, "the field belongs to another class");
    using Codec = FieldCodec<Member>;
    FieldInfo info;
    info.name = decl.name;
    Member Class::*member = decl.member;
    info.prepare = [member](const nlohmann::json& json, FieldReader& reader) -> std::optional<FieldInfo::Setter> {
        typename Codec::Parsed parsed{};
        if (!Codec::Read(json, parsed, reader))
            return std::nullopt;
        return FieldInfo::Setter([member, parsed = std::move(parsed)](Component& component, FieldApply& apply) {
            Codec::Apply(parsed, static_cast<T&>(component).*member, apply);
        });
    };
    info.write = [member](const Component& component, FieldWriter& writer) {
        return Codec::Write(static_cast<const T&>(component).*member, writer);
    };
    return info;
}

template <typename T, typename Class, typename Got, typename Set>
FieldInfo MakeField(PropertyDecl<Class, Got, Set> decl)
{
    static_assert(std::is_base_of_v<Class, T>, "the property belongs to another class");
    using Value = std::remove_cvref_t<Set>;
    using Codec = FieldCodec<Value>;
    FieldInfo info;
    info.name = decl.name;
    auto getter = decl.getter;
    auto setter = decl.setter;
    info.prepare = [setter](const nlohmann::json& json, FieldReader& reader) -> std::optional<FieldInfo::Setter> {
        Value parsed{};
        if (!Codec::Read(json, parsed, reader))
            return std::nullopt;
        return FieldInfo::Setter([setter, parsed = std::move(parsed)](Component& component, FieldApply&) {
            (static_cast<T&>(component).*setter)(parsed);
        });
    };
    info.write = [getter](const Component& component, FieldWriter& writer) {
        return Codec::Write(Value((static_cast<const T&>(component).*getter)()), writer);
    };
    return info;
}

template <typename T, typename Class, typename Got, typename Set>
void AddDecl(ComponentType& type, PropertyDecl<Class, Got, Set>&& decl)
{
    type.fields.push_back(MakeField<T>(std::move(decl)));
}

template <typename T> void AddDecl(ComponentType& type, FieldInfo&& field)
{
    type.fields.push_back(std::move(field));
}

template <typename T, typename Member, typename Class>
void AddDecl(ComponentType& type, FieldDecl<Member, Class>&& decl)
{
    type.fields.push_back(MakeField<T>(std::move(decl)));
}

template <typename T, typename Base> void AddDecl(ComponentType& type, BaseFieldsDecl<Base>&&)
{
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>,
                  "BaseFields names a class that is not a base");
    type.base = std::type_index(typeid(Base));
}

} // namespace detail

template <typename T, typename... Decls> bool ComponentRegistry::Register(std::string name, Decls&&... decls)
{
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    ComponentType type;
    type.name = std::move(name);
    type.type = std::type_index(typeid(T));
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        type.create = [](GameObject& object) { return detail::AddComponentTo<T>(object); };
    (detail::AddDecl<T>(type, std::forward<Decls>(decls)), ...);
    return Add(std::move(type));
}

// Registers a component type with the global registry when the program starts.
template <typename T> struct ComponentRegistrar
{
    template <typename... Decls> ComponentRegistrar(std::string name, Decls&&... decls)
    {
        ComponentRegistry::Global().Register<T>(std::move(name), std::forward<Decls>(decls)...);
    }
};

#define SP_DETAIL_CONCAT2(a, b) a##b
#define SP_DETAIL_CONCAT(a, b) SP_DETAIL_CONCAT2(a, b)
// SP_REGISTER_COMPONENT(Type, "Name", engine::Field(...)...): at namespace scope in a source file.
#define SP_REGISTER_COMPONENT(Type, ...)                                                                               \
    static const ::engine::ComponentRegistrar<Type> SP_DETAIL_CONCAT(spComponentRegistrar_, __COUNTER__)(__VA_ARGS__)

} // namespace engine
