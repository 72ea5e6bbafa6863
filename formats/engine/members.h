// Structure templates, which describe a record member by member so that each form of datafile needs only
// one reader and one writer, and the access to the fields that they name.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace kv {

static_assert(std::endian::native == std::endian::little,
              "a member that is narrower than its field is the first bytes of that field");

struct kv_datafile;
struct df_struct_template;

/// What a member's field holds.
enum class Holds : std::uint8_t {
    Signed,
    Unsigned,
    Enum,
    Fixed, ///< A scalar that the binary form stores raw.
    Angle,
    Float,
    Double,
    Scalar,
    Fraction,
    Ufraction,
    Struct,
    String, ///< A `const char*`, which may be null.
    Colour,
};

struct df_member_type {
    std::string_view name; ///< In the text form.
    Holds holds;
    std::uint8_t size = 0; ///< Bytes that one component takes of its field.
    std::uint8_t components = 1;
};

namespace member_type {
inline constexpr df_member_type int_8{"int_8", Holds::Signed, 1};
inline constexpr df_member_type uint_8{"uint_8", Holds::Unsigned, 1};
inline constexpr df_member_type int_16{"int_16", Holds::Signed, 2};
inline constexpr df_member_type uint_16{"uint_16", Holds::Unsigned, 2};
inline constexpr df_member_type int_32{"int_32", Holds::Signed, 4};
inline constexpr df_member_type uint_32{"uint_32", Holds::Unsigned, 4};
inline constexpr df_member_type fixed{"fixed", Holds::Fixed, 4};
inline constexpr df_member_type angle{"angle", Holds::Angle, 2};
inline constexpr df_member_type float_32{"float", Holds::Float, 4};
inline constexpr df_member_type float_64{"double", Holds::Double, 8};
inline constexpr df_member_type scalar{"scalar", Holds::Scalar, 4};
inline constexpr df_member_type fraction{"fraction", Holds::Fraction, 2};
inline constexpr df_member_type ufraction{"ufraction", Holds::Ufraction, 2};
inline constexpr df_member_type enum_8{"enum_8", Holds::Enum, 1};
inline constexpr df_member_type enum_16{"enum_16", Holds::Enum, 2};
inline constexpr df_member_type enum_32{"enum_32", Holds::Enum, 4};
inline constexpr df_member_type structure{"struct", Holds::Struct};
inline constexpr df_member_type asciz{"asciz", Holds::String};
inline constexpr df_member_type colour{"colour", Holds::Colour, 3};
inline constexpr df_member_type vector2{"vector2", Holds::Scalar, 4, 2};
inline constexpr df_member_type vector3{"vector3", Holds::Scalar, 4, 3};
inline constexpr df_member_type vector4{"vector4", Holds::Scalar, 4, 4};
} // namespace member_type

struct df_enum_value {
    std::int32_t value;
    std::string_view name;
};

using df_enum_table = std::span<const df_enum_value>;

struct df_member {
    df_member_type type;
    std::size_t field;                          ///< The offset in the record.
    std::string_view name;                      ///< A comment in the text form, never read.
    df_enum_table values = {};                  ///< Of an enum.
    const df_struct_template* nested = nullptr; ///< Of a struct.
};

struct df_struct_template {
    std::string_view name;
    std::span<const df_member> members; ///< In file order.
    std::size_t stride;                 ///< The size of the record in memory.
};

/// A name or an identifier as a reader keeps it: the first 255 characters and a NUL.
using df_name = std::array<char, 256>;

df_name DfNameOf(std::string_view text);

/// The field of one component of a member.
inline std::byte* FieldOf(void* record, const df_member& member, std::size_t component = 0)
{
    return static_cast<std::byte*>(record) + member.field + component * member.type.size;
}

inline const std::byte* FieldOf(const void* record, const df_member& member, std::size_t component = 0)
{
    return FieldOf(const_cast<void*>(record), member, component);
}

template <typename Value>
Value LoadField(const std::byte* field)
{
    Value value;
    std::memcpy(&value, field, sizeof value);
    return value;
}

template <typename Value>
void StoreField(std::byte* field, Value value)
{
    std::memcpy(field, &value, sizeof value);
}

/// For the integers, enums and colours. A value is kept in the member's width.
std::int64_t LoadInteger(const df_member_type& type, const std::byte* field);
void StoreInteger(const df_member_type& type, std::byte* field, std::int64_t value);

/// For the other numbers. An angle is in degrees and wraps. The fixed-point types are truncated toward
/// zero and saturate, and NaN gives 0.
double LoadReal(const df_member_type& type, const std::byte* field);
void StoreReal(const df_member_type& type, std::byte* field, double value);

/// Points a string member at a copy of `text`, under the datafile's `res`.
void StoreString(kv_datafile& datafile, std::byte* field, const df_name& text);

/// Both fail for what the table lacks. `name` is followed by a NUL.
std::string_view DfEnumToName(kv_datafile& datafile, df_enum_table table, std::int64_t value);
std::int32_t DfEnumFromName(kv_datafile& datafile, df_enum_table table, std::string_view name);

} // namespace kv
