#pragma once

// Serialisable fields of components: how a value of each field type is read from and written
// to the JSON of templates and scenes.
//
// Value formats:
//   int, short, byte, long...   a JSON integer within the type's range (1.0 is not an integer)
//   float, double               any JSON number
//   bool                        true or false
//   text                        a JSON string
//   enum                        its value as a JSON integer
//   Vector2/3/4 (or glm::vecN)  an array of N numbers: [x, y, z]
//   Quaternion (or glm::quat)   an array of 4 numbers [x, y, z, w], normalised on reading;
//                               or 3 numbers, Euler angles in degrees (z, then x, then y)
//   Color                       an array of 3 or 4 numbers [r, g, b, a] (a defaults to 1), or a
//                               text "#RRGGBB" / "#RRGGBBAA"; written as 4 numbers
//   Color32                     an array of 3 or 4 integers 0..255, or the same hex text;
//                               written as 4 integers
//   list (std::vector)          an array of values of the element's format
//   AssetRef, TemplateRef       a resource path text ("Prefab/UI/MessageBox"), or null
//   object reference (Ref)      a path text from the root of the same tree: "" is the root,
//                               "Child/Grandchild" a descendant; or null for none (RefFields.h)
//
// A field type is made serialisable by a specialisation of FieldCodec:
//   template <> struct FieldCodec<MyType> {
//       using Parsed = ...;                                          // what loading keeps
//       static bool Read(const nlohmann::json&, Parsed&, FieldReader&); // false after reader.Fail
//       static void Apply(const Parsed&, MyType& out, FieldApply&);     // at instantiation
//       static nlohmann::json Write(const MyType&, FieldWriter&);
//   };
// A value is parsed and checked once when its template loads (so a bad file instantiates
// nothing) and applied to every instance.

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Template;

// Collects what goes wrong while a description is read. The first failure is kept, with the
// path of the value it concerns ("Root/Gun components[0] (Mover).path[2]").
class FieldReader
{
public:
    FieldReader() = default;

    // Records a failure at the current path (only the first one is kept); returns false so a
    // codec can `return reader.Fail("...")`.
    bool Fail(std::string_view what);
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    // The path of the value being read, built from nested scopes.
    class Scope
    {
    public:
        Scope(FieldReader& reader, std::string piece) : reader_(reader) { reader_.path_.push_back(std::move(piece)); }
        ~Scope() { reader_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FieldReader& reader_;
    };
    std::string Where() const;
    // The path piece of a list's element: "[3]".
    static std::string Index(std::size_t i);

    // An object reference read at the current path: checked against the tree once the whole
    // description is read.
    void NoteObjectPath(const std::string& objectPath);
    struct ObjectPathUse
    {
        std::string objectPath;
        std::string where;
    };
    const std::vector<ObjectPathUse>& ObjectPaths() const { return objectPaths_; }

private:
    std::vector<std::string> path_;
    std::string error_;
    std::vector<ObjectPathUse> objectPaths_;
};

// What applying parsed values to a new instance needs: references to objects of the same tree
// are resolved only after the whole tree exists.
class FieldApply
{
public:
    // Finds an object of the new tree by reference path (nullptr when absent).
    using Finder = std::function<GameObject*(std::string_view path)>;
    using Resolver = std::function<void(GameObject* target)>;

    explicit FieldApply(Finder find = {}) : find_(std::move(find)) {}

    // The object whose fields are being applied: a reference deferred now is dropped if that
    // object is destroyed before ResolveAll (its field is gone).
    void SetOwner(const Object* owner) { owner_ = owner ? owner->Id() : detail::ObjectId{}; }

    // `resolve` is called with the object at `objectPath` (nullptr when absent) by ResolveAll.
    void Defer(std::string objectPath, Resolver resolve)
    {
        deferred_.push_back({std::move(objectPath), std::move(resolve), owner_});
    }
    // Resolves every deferred reference, in the order they were made (the loader calls it once
    // the tree is complete).
    void ResolveAll();
    size_t PendingCount() const { return deferred_.size(); }

private:
    struct Deferred
    {
        std::string objectPath;
        Resolver resolve;
        detail::ObjectId owner;
    };
    Finder find_;
    std::vector<Deferred> deferred_;
    detail::ObjectId owner_;
};

// Writing a live object back to JSON; object references are written as paths from `root`.
// Without a root (a whole scene), paths start with the name of the target's root object.
class FieldWriter
{
public:
    explicit FieldWriter(const GameObject* root) : root_(root) {}
    const GameObject* Root() const { return root_; }
    // Path of `target`: "" for the root, "A/B" below it; nothing when `target` is null or not in
    // the tree.
    std::optional<std::string> PathOf(const GameObject* target) const;

private:
    const GameObject* root_;
};

// A reference to an asset by resource path ("Sound/Shot", "Atlas/Common").
struct AssetRef
{
    std::string path;

    bool empty() const { return path.empty(); }
    friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

// A reference to a template by resource path; the template itself is loaded (and cached) on
// first use, so templates may refer to each other, even in a cycle.
struct TemplateRef
{
    std::string path;

    bool empty() const { return path.empty(); }
    // The template, or nullptr when the path is empty or the template does not load.
    std::shared_ptr<const Template> Get() const;
    friend bool operator==(const TemplateRef& a, const TemplateRef& b) { return a.path == b.path; }
};

template <typename T, typename = void> struct FieldCodec;

namespace detail {
// A float as the shortest decimal that reads back as the same float (0.6f is written 0.6, not
// 0.6000000238418579), so written descriptions stay readable.
double ShortestDouble(float value);
inline nlohmann::json FloatJson(float value)
{
    return ShortestDouble(value);
}

} // namespace detail

// Codecs whose parsed form is the value itself.
template <typename T> struct PlainCodec
{
    using Parsed = T;
    static void Apply(const Parsed& parsed, T& out, FieldApply&) { out = parsed; }
};

template <> struct FieldCodec<bool> : PlainCodec<bool>
{
    static bool Read(const nlohmann::json& json, bool& out, FieldReader& reader)
    {
        if (!json.is_boolean())
            return reader.Fail("expected true or false");
        out = json.get<bool>();
        return true;
    }
    static nlohmann::json Write(bool value, FieldWriter&) { return value; }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCodec<T>
{
    static bool Read(const nlohmann::json& json, T& out, FieldReader& reader)
    {
        if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return reader.Fail("integer out of range");
            out = static_cast<T>(value);
            return true;
        }
        if (json.is_number_integer()) {
            const auto value = json.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<T>::max())
                    return reader.Fail("integer out of range");
            } else {
                if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
                    return reader.Fail("integer out of range");
            }
            out = static_cast<T>(value);
            return true;
        }
        return reader.Fail("expected an integer");
    }
    static nlohmann::json Write(T value, FieldWriter&) { return value; }
};

template <typename T> struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCodec<T>
{
    static bool Read(const nlohmann::json& json, T& out, FieldReader& reader)
    {
        if (!json.is_number())
            return reader.Fail("expected a number");
        out = json.get<T>();
        return true;
    }
    static nlohmann::json Write(T value, FieldWriter&)
    {
        if constexpr (std::is_same_v<T, float>)
            return detail::FloatJson(value);
        else
            return value;
    }
};

template <typename T> struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCodec<T>
{
    using Underlying = std::underlying_type_t<T>;
    static bool Read(const nlohmann::json& json, T& out, FieldReader& reader)
    {
        Underlying value{};
        if (!FieldCodec<Underlying>::Read(json, value, reader))
            return false;
        out = static_cast<T>(value);
        return true;
    }
    static nlohmann::json Write(T value, FieldWriter&) { return static_cast<Underlying>(value); }
};

template <> struct FieldCodec<std::string> : PlainCodec<std::string>
{
    static bool Read(const nlohmann::json& json, std::string& out, FieldReader& reader)
    {
        if (!json.is_string())
            return reader.Fail("expected a text");
        out = json.get<std::string>();
        return true;
    }
    static nlohmann::json Write(const std::string& value, FieldWriter&) { return value; }
};

namespace detail {

// Reads an array of exactly `count` numbers (or, when `minCount` is less, at least that many).
bool ReadNumbers(const nlohmann::json& json, float* out, int minCount, int count, FieldReader& reader);
// "#RRGGBB" or "#RRGGBBAA" into four channels 0..1.
bool ReadHexColour(std::string_view text, float* out);
// Colour channels from a hex text or 3 or 4 numbers (alpha defaults to 1).
bool ReadColour(const nlohmann::json& json, float* out, FieldReader& reader);

} // namespace detail

// Vectors of N floats (glm's and the engine's, which derive from them).
template <typename Vec, glm::length_t L> struct VectorCodec : PlainCodec<Vec>
{
    static bool Read(const nlohmann::json& json, Vec& out, FieldReader& reader)
    {
        float values[4] = {};
        if (!detail::ReadNumbers(json, values, L, L, reader))
            return false;
        for (glm::length_t i = 0; i < L; ++i)
            out[i] = values[i];
        return true;
    }
    static nlohmann::json Write(const Vec& value, FieldWriter&)
    {
        nlohmann::json array = nlohmann::json::array();
        for (glm::length_t i = 0; i < L; ++i)
            array.push_back(detail::FloatJson(value[i]));
        return array;
    }
};

template <glm::length_t L, glm::qualifier Q>
struct FieldCodec<glm::vec<L, float, Q>> : VectorCodec<glm::vec<L, float, Q>, L>
{};
template <> struct FieldCodec<Vector2> : VectorCodec<Vector2, 2>
{};
template <> struct FieldCodec<Vector3> : VectorCodec<Vector3, 3>
{};
template <> struct FieldCodec<Vector4> : VectorCodec<Vector4, 4>
{};

// Rotations: 4 numbers x, y, z, w, or 3 Euler angles in degrees.
template <typename Quat> struct RotationCodec : PlainCodec<Quat>
{
    static bool Read(const nlohmann::json& json, Quat& out, FieldReader& reader)
    {
        float v[4] = {};
        if (!detail::ReadNumbers(json, v, 3, 4, reader))
            return false;
        if (json.size() == 3) {
            out = Quat(Quaternion::Euler(v[0], v[1], v[2]));
            return true;
        }
        const glm::quat q(v[3], v[0], v[1], v[2]); // w first
        const float length = glm::length(q);
        if (!(length > 1e-6f))
            return reader.Fail("quaternion of zero length");
        out = Quat(q / length);
        return true;
    }
    static nlohmann::json Write(const Quat& value, FieldWriter&)
    {
        using detail::FloatJson;
        return {FloatJson(value.x), FloatJson(value.y), FloatJson(value.z), FloatJson(value.w)};
    }
};

template <> struct FieldCodec<glm::quat> : RotationCodec<glm::quat>
{};
template <> struct FieldCodec<Quaternion> : RotationCodec<Quaternion>
{};

template <typename T>
concept ColourLike = requires(T c)
{
    {
        c.r
        } -> std::convertible_to<float>;
    {
        c.g
        } -> std::convertible_to<float>;
    {
        c.b
        } -> std::convertible_to<float>;
    {
        c.a
        } -> std::convertible_to<float>;
};

// The colour format, for any colour type with float members r, g, b and a. A colour type
// opts in with `template <> struct FieldCodec<Colour> : ColourCodec<Colour> {};` (glm's
// vectors also have r, g, b and a, but they are vectors).
template <ColourLike T> struct ColourCodec : PlainCodec<T>
{
    static bool Read(const nlohmann::json& json, T& out, FieldReader& reader)
    {
        float v[4] = {};
        if (!detail::ReadColour(json, v, reader))
            return false;
        out.r = v[0];
        out.g = v[1];
        out.b = v[2];
        out.a = v[3];
        return true;
    }
    static nlohmann::json Write(const T& value, FieldWriter&)
    {
        using detail::FloatJson;
        return {FloatJson(value.r), FloatJson(value.g), FloatJson(value.b), FloatJson(value.a)};
    }
};

template <> struct FieldCodec<Color> : ColourCodec<Color>
{};

template <> struct FieldCodec<Color32> : PlainCodec<Color32>
{
    static bool Read(const nlohmann::json& json, Color32& out, FieldReader& reader);
    static nlohmann::json Write(const Color32& value, FieldWriter&) { return {value.r, value.g, value.b, value.a}; }
};

template <typename E> struct FieldCodec<std::vector<E>>
{
    using Element = FieldCodec<E>;
    using Parsed = std::vector<typename Element::Parsed>;

    static bool Read(const nlohmann::json& json, Parsed& out, FieldReader& reader)
    {
        if (!json.is_array())
            return reader.Fail("expected a list");
        out.clear();
        out.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            FieldReader::Scope scope(reader, FieldReader::Index(i));
            typename Element::Parsed element{};
            if (!Element::Read(json[i], element, reader))
                return false;
            out.push_back(std::move(element));
        }
        return true;
    }
    // The list is sized before its elements are applied, so references deferred into its
    // elements stay valid.
    static void Apply(const Parsed& parsed, std::vector<E>& out, FieldApply& apply)
    {
        out.clear();
        out.resize(parsed.size());
        for (size_t i = 0; i < parsed.size(); ++i) {
            if constexpr (std::is_same_v<E, bool>) {
                bool value = false;
                Element::Apply(parsed[i], value, apply);
                out[i] = value;
            } else {
                Element::Apply(parsed[i], out[i], apply);
            }
        }
    }
    static nlohmann::json Write(const std::vector<E>& value, FieldWriter& writer)
    {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& element : value) {
            if constexpr (std::is_same_v<E, bool>)
                array.push_back(Element::Write(static_cast<bool>(element), writer));
            else
                array.push_back(Element::Write(element, writer));
        }
        return array;
    }
};

namespace detail {
bool ReadResourcePath(const nlohmann::json& json, std::string& out, FieldReader& reader);
} // namespace detail

template <> struct FieldCodec<AssetRef> : PlainCodec<AssetRef>
{
    static bool Read(const nlohmann::json& json, AssetRef& out, FieldReader& reader)
    {
        return detail::ReadResourcePath(json, out.path, reader);
    }
    static nlohmann::json Write(const AssetRef& value, FieldWriter&)
    {
        return value.empty() ? nlohmann::json(nullptr) : nlohmann::json(value.path);
    }
};

template <> struct FieldCodec<TemplateRef> : PlainCodec<TemplateRef>
{
    static bool Read(const nlohmann::json& json, TemplateRef& out, FieldReader& reader)
    {
        return detail::ReadResourcePath(json, out.path, reader);
    }
    static nlohmann::json Write(const TemplateRef& value, FieldWriter&)
    {
        return value.empty() ? nlohmann::json(nullptr) : nlohmann::json(value.path);
    }
};

// Whether FieldCodec<T> exists, for a clear compile error at registration.
template <typename T>
concept Serialisable = requires
{
    typename FieldCodec<T>::Parsed;
};

} // namespace engine
