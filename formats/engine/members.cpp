/*
 * Moves values between the fields of a record and the wide types that readers and writers work
 * with: 64-bit integers, doubles and names. The member's type decides how many bytes are touched
 * and how they are converted, so one reader or writer can serve every record layout. Strings and
 * enums also need the datafile, to own the copy or to record a failure.
 */
#include "formats/engine/members.h"

#include "core/math/arithmetic.h"
#include "formats/engine/datafile.h"
#include "formats/numbers.h"

#include <kelvane/resource.h>

namespace kv {
namespace {

constexpr int degrees_per_turn = 360;

/// A fraction has one bit less after its point than a scalar.
constexpr int scalar_units_per_fraction_unit = 2;

} // namespace

df_name DfNameOf(std::string_view text)
{
    // The array starts out zeroed and `copy` adds no NUL, so leaving the last byte alone is what
    // ends a long name.
    df_name name{};
    text.copy(name.data(), name.size() - 1);
    return name;
}

std::int64_t LoadInteger(const df_member_type& type, const std::byte* field)
{
    std::int64_t value = 0;
    std::memcpy(&value, field, type.size);
    const int spare_bits = 64 - 8 * type.size;
    // Shifting up and back spreads the sign bit: the int_8 byte 0xFF is loaded as 255 and becomes
    // -1. Unsigned numbers, enums and colours keep zeros above their bytes.
    return type.holds == Holds::Signed ? value << spare_bits >> spare_bits : value;
}

void StoreInteger(const df_member_type& type, std::byte* field, std::int64_t value)
{
    // Only the low bytes are written: 300 in a uint_8 leaves 44, and a colour does not touch a
    // fourth byte.
    std::memcpy(field, &value, type.size);
}

double LoadReal(const df_member_type& type, const std::byte* field)
{
    switch (type.holds) {
    case Holds::Float:
        return LoadField<float>(field);
    case Holds::Double:
        return LoadField<double>(field);
    case Holds::Angle:
        // An angle of 16384 becomes 5898240 scalar units, which are then read as degrees.
        return ScalarToReal(LoadField<kv_angle>(field) * degrees_per_turn);
    case Holds::Fraction:
        return ScalarToReal(LoadField<kv_fraction>(field) * scalar_units_per_fraction_unit);
    case Holds::Ufraction:
        return ScalarToReal(LoadField<kv_ufraction>(field));
    default:
        return ScalarToReal(LoadField<kv_scalar>(field));
    }
}

void StoreReal(const df_member_type& type, std::byte* field, double value)
{
    const kv_scalar scalar = RealToScalar(value);
    switch (type.holds) {
    case Holds::Float:
        return StoreField(field, static_cast<float>(value));
    case Holds::Double:
        return StoreField(field, value);
    case Holds::Angle:
        // The cast makes the angle wrap: 29491200 scalar units give 81920, of which 16 bits keep
        // 16384.
        return StoreField(field, static_cast<kv_angle>(scalar / degrees_per_turn));
    case Holds::Fraction:
        return StoreField(field, Saturate<kv_fraction>(scalar / scalar_units_per_fraction_unit));
    case Holds::Ufraction:
        return StoreField(field, ScalarToUfraction(scalar));
    default:
        return StoreField(field, scalar);
    }
}

void StoreString(kv_datafile& datafile, std::byte* field, const df_name& text)
{
    // The copy belongs to the current `res`. If copying fails, the field becomes null and the
    // datafile fails.
    if (!datafile.failed)
        StoreField(field, DfChecked(datafile, KvResourceStringDup(datafile.res, text.data())));
}

std::string_view DfEnumToName(kv_datafile& datafile, df_enum_table table, std::int64_t value)
{
    for (const df_enum_value& entry : table) {
        if (entry.value == Wrap(value))
            return entry.name;
    }
    DfFail(datafile, "Unknown enum %d", Wrap(value));
    return {};
}

std::int32_t DfEnumFromName(kv_datafile& datafile, df_enum_table table, std::string_view name)
{
    for (const df_enum_value& entry : table) {
        if (entry.name == name)
            return entry.value;
    }
    DfFail(datafile, "Unknown enum string: %s", name.data());
    // Zero may also be a valid value, so only `failed` tells the two apart.
    return 0;
}

} // namespace kv
