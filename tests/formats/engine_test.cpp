// The two forms, below the level of objects.
#include "formats/engine/datafile.h"
#include "formats/numbers.h"
#include "tests/formats/formats_test.h"

#include <cmath>
#include <limits>

namespace kv::test {
namespace {

/// Has the member types that no object's template uses, beside those that need the most conversion.
struct Sample {
    std::int8_t small;
    std::int16_t medium;
    std::int32_t large;
    std::uint32_t natural;
    kv_fixed fixed;
    kv_angle angle;
    float single;
    double wide;
    kv_fraction fraction;
    kv_ufraction ufraction;
    std::uint16_t choice;
    kv_vector2 inner;
    kv_colour colour;

    // Compares member by member, so padding between the members cannot cause a mismatch.
    friend bool operator==(const Sample&, const Sample&) = default;
};

// The two bytes of 0x102 differ, so an enum stored in one byte or in the wrong byte order would
// show.
constexpr df_enum_value choices[] = {{1, "ONE"}, {0x102, "MANY"}};
// Offsets count from the start of the inner structure, not of Sample.
constexpr df_member inner_members[] = {{member_type::scalar, 0, "u"}, {member_type::scalar, 4, "v"}};
constexpr df_struct_template inner_template{"inner", inner_members, sizeof(kv_vector2)};
// The order of the rows is the order of the values in the file. An enum row adds its list of
// names, and a structure row adds the template of its content.
constexpr df_member sample_members[] = {
    {member_type::int_8, offsetof(Sample, small), "small"},
    {member_type::int_16, offsetof(Sample, medium), "medium"},
    {member_type::int_32, offsetof(Sample, large), "large"},
    {member_type::uint_32, offsetof(Sample, natural), "natural"},
    {member_type::fixed, offsetof(Sample, fixed), "fixed"},
    {member_type::angle, offsetof(Sample, angle), "angle"},
    {member_type::float_32, offsetof(Sample, single), "single"},
    {member_type::float_64, offsetof(Sample, wide), "wide"},
    {member_type::fraction, offsetof(Sample, fraction), "fraction"},
    {member_type::ufraction, offsetof(Sample, ufraction), "ufraction"},
    {member_type::enum_16, offsetof(Sample, choice), "choice", choices},
    {member_type::structure, offsetof(Sample, inner), "inner", {}, &inner_template},
    {member_type::colour, offsetof(Sample, colour), "colour"},
};
constexpr df_struct_template sample_template{"sample", sample_members, sizeof(Sample)};

// The fixed-point members hold raw values: 0x18000 / 65536 is 1.5, 8190 * 360 / 65536 is about
// 44.989 degrees, and 0x4000 / 0x8000 is 0.5.
constexpr Sample sample{-2,     -3,     -4,     0xFFFFFFFE, 0x18000,          8190,    0.25F,
                        -1e100, 0x4000, 0xFFFF, 0x102,      {21845, -0x8000}, 0xFF8000};

// Drives the datafile primitives directly. ReadBinary and ReadText wrap one value in a whole file,
// so that both forms go through the same Read.
class Engine : public FormatsTest {
protected:
    void SaveSample()
    {
        kv_datafile* datafile = DfOpen(Path(), /*write=*/true);
        const df_file_primitives& prims = *datafile->prims;
        // The length stands in the chunk header, ahead of the content, so it is computed first. It
        // counts bytes in binary, 50 for the sample, and lines in text, 16.
        prims.chunk_write(*datafile, Chunk{59}, prims.struct_size(*datafile, sample_template, &sample));
        prims.struct_write(*datafile, sample_template, &sample);
        EXPECT_TRUE(DfClose(datafile));
    }

    /// Reads a record from a file that has it in the chunk after its start.
    template <typename Record>
    Record Read(const std::string& file, const df_struct_template& layout)
    {
        kv_datafile* datafile = DfOpen(Given(file), /*write=*/false);
        const df_file_primitives& prims = *datafile->prims;
        // Passes over the body of the start chunk, so that the next read is at the header of chunk
        // 59.
        prims.skip(*datafile, prims.chunk_read(*datafile)->length);
        EXPECT_EQ(prims.chunk_read(*datafile)->id, Chunk{59});
        // Starts as zero because a narrow member fills only part of the record: ReadMember uses
        // the same 32 bits for types of one byte and of four.
        Record record{};
        prims.struct_read(*datafile, layout, &record);
        EXPECT_TRUE(DfClose(datafile));
        return record;
    }

    /// The raw value that one member gets from its bytes or its line.
    std::int64_t ReadBinary(const df_member_type& type, const std::string& bytes)
    {
        return ReadMember(type, binary_start + Binary(59, bytes));
    }

    std::int64_t ReadText(const df_member_type& type, const std::string& value)
    {
        // 073 is octal for 59, the id that Read expects, and 2 is the number of lines in the
        // chunk.
        return ReadMember(type,
                          text_start + "*073 2\n struct one\n" + std::string(type.name) + " " + value + "\n");
    }

private:
    std::int64_t ReadMember(const df_member_type& type, const std::string& file)
    {
        const df_member member{type, 0, "member"};
        // A 32-bit result keeps its sign, but a 16-bit one has zeros above it, so a fraction of
        // -32768 is returned as 0x8000.
        return Read<std::int32_t>(file, {"one", {&member, 1}, sizeof(std::int32_t)});
    }
};

TEST_F(Engine, EveryMemberTypeInBinary)
{
    SaveSample();
    // Scalars and fractions are stored as floats, while fixed and angle keep their raw integers.
    // 21845 / 65536 becomes 0x3EAAAA00, and the double takes two words, the high one first.
    EXPECT_EQ(Saved(),
              Binary(59, Bytes({0xFE}) + Halves({0xFFFD}) + Words({0xFFFFFFFC, 0xFFFFFFFE, 0x18000}) +
                             Halves({8190}) + Words({0x3E800000, 0xD4B249AD, 0x2594C37D}) +
                             Words({0x3F000000, 0x3F7FFF00}) + Halves({0x102}) +
                             Words({0x3EAAAA00, 0xBF000000}) + Bytes({0xFF, 0x80, 0x00})));
    EXPECT_EQ(Read<Sample>(binary_start + Saved(), sample_template), sample);
}

TEST_F(Engine, EveryMemberTypeInText)
{
    EXPECT_EQ(DfWriteModeSet(DF_FORM_TEXT), DF_FORM_BINARY);
    SaveSample();
    EXPECT_EQ(SavedLines(), R"(*0x0000003b 16
  struct    sample
    int_8     -2                                       # small
    int_16    -3                                       # medium
    int_32    -4                                       # large
    uint_32   4294967294                               # natural
    fixed     1.5                                      # fixed
    angle     44.989                                   # angle
    float     0.25                                     # single
    double    -1e+100                                  # wide
    fraction  0.5                                      # fraction
    ufraction 0.999985                                 # ufraction
    enum_16   MANY                                     # choice
    struct    inner                                    # inner
      scalar    0.333328                                 # u
      scalar    -0.5                                     # v
    colour    255,128,0                                # colour
)");

    // Six digits lose the last unit of these two.
    Sample expected = sample;
    // Reading truncates: 44.989 * 65536 / 360 is about 8189.998, and 0.333328 * 65536 is about
    // 21844.98. The ufraction survives because 0.999985 was rounded up and gives 65535.02.
    expected.angle = 8189;
    expected.inner[0] = 21844;
    EXPECT_EQ(Read<Sample>(text_start + Saved(), sample_template), expected);
}

// Each case has one value as a binary float and as text, and both must give the same raw number.
// 0.99999 * 65536 is about 65535.3, which is cut towards zero for either sign. 32768 is just past
// the largest scalar, and 1 is just past both fractions, so they stop at the largest raw value.
TEST_F(Engine, FixedPointTruncatesAndSaturatesInBothForms)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const struct {
        df_member_type type;
        float number;
        const char* text;
        std::int64_t raw;
    } cases[] = {
        {member_type::scalar, 0.99999F, "0.99999", 65535},
        {member_type::scalar, -0.99999F, "-.99999", -65535},
        {member_type::scalar, 32768, "+32768", INT32_MAX},
        {member_type::scalar, -infinity, "-1e999", INT32_MIN},
        {member_type::scalar, NAN, "nan", 0},
        {member_type::ufraction, 1, "1", 0xFFFF},
        {member_type::ufraction, -0.25F, "-0.25", 0},
        {member_type::fraction, 1, "1", 0x7FFF},
        {member_type::fraction, -3, "-3", 0x8000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadBinary(c.type, Singles({c.number})), c.raw) << c.text;
        EXPECT_EQ(ReadText(c.type, c.text), c.raw) << c.text;
    }
}

TEST_F(Engine, TextValuesWrapOrClampByType)
{
    EXPECT_EQ(ReadText(member_type::uint_8, "0x1ff"), 0xFF);
    // Wraps to the low 16 bits; clamping would give 0.
    EXPECT_EQ(ReadText(member_type::uint_16, "-1"), 0xFFFF);
    EXPECT_EQ(ReadText(member_type::int_32, "010"), 8);
    // -90 * 65536 / 360 is -16384, which is 0xC000 in 16 bits.
    EXPECT_EQ(ReadText(member_type::angle, "-90"), 0xC000);
    // Each component is clamped to 0 to 255, so 256 gives 0xFF where wrapping would give 0.
    EXPECT_EQ(ReadText(member_type::colour, "256,-1,0x10"), 0xFF0010);
}

TEST(Numbers, RealsBeyondADoubleAreHugeOrZero)
{
    // A double ends near 1.8e308 at the top and 4.9e-324 at the bottom. With 400 zeros, an
    // exponent of 10 the other way does not bring the value back into range.
    const std::string zeros(400, '0');
    for (const std::string& huge : {"1" + zeros, "1" + zeros + "e-10", "0.001e400"s, "1e99999999999999"s})
        EXPECT_TRUE(std::isinf(ParseReal(huge))) << huge;
    // The last string is no number at all, and that also reads as 0.
    for (const std::string& tiny : {"0." + zeros + "1", "0." + zeros + "1e+10", "1000e-400"s, "--1"s})
        EXPECT_EQ(ParseReal(tiny), 0) << tiny;
}

TEST_F(Engine, TextMayBeLaidOutFreely)
{
    const std::string long_comment = " # " + std::string(100'000, 'x');
    // 010 is octal for 8, and the blank lines between the eight others are not counted. 0x36 is
    // 54, the id of the model chunk, so a chunk may be given by number as well as by name.
    const kv_model* model = KvModelLoad(Given("*FILE_INFO 010\n" + Repeated("passed over\n\n", 8) +
                                              "*0x36\t3\r\n\n\t struct\tkv_model" + long_comment +
                                              "\nuint_16 1\n   \nasciz \"a # b\" \"c\"\n*END 0"));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->flags, 1);
    // Inside quotes `#` starts no comment, and the second string on the line is ignored.
    EXPECT_STREQ(model->identifier, "a # b");
}

TEST_F(Engine, UnknownChunksArePassedOverWhateverTheirIdAndLength)
{
    const std::string file = binary_start + Binary(0xFFFFFFFF, "abc") +
                             Binary(Chunk::ANIM, std::string(50'000, 'x')) +
                             Binary(Chunk::OLD_MODEL_1, Name("found"));
    const kv_model* model = KvModelLoad(Given(file));
    ASSERT_TRUE(model);
    EXPECT_STREQ(model->identifier, "found");
}

TEST_F(Engine, WhatIsNoDatafileLoadsNothingWithoutAReport)
{
    // Nothing has been written yet, so the path has no file.
    EXPECT_FALSE(KvModelLoad(Path()));
    const std::string model = Binary(Chunk::OLD_MODEL_1, Name("m"));
    // In turn: an empty file, a header cut short, one in the wrong case, a model without
    // FILE_INFO, and a FILE_INFO of 4 bytes instead of 8.
    for (const std::string& file :
         {""s, "*FILE_I"s, "*file_info 0\n"s, model, Binary(Chunk::FILE_INFO, "1234") + model})
        EXPECT_FALSE(KvModelLoad(Given(file))) << file;
}

TEST(ByteOrder, ReversesEachElement)
{
    EXPECT_EQ(KvSwap16(0x1234), 0x3412);
    EXPECT_EQ(KvSwap32(0x12345678), 0x78563412U);
    // 0x0000803F is 0x3F800000, the bits of 1.0F, with its bytes reversed.
    EXPECT_EQ(KvSwapFloat(std::bit_cast<float>(0x0000803F)), 1.0F);

    // Two elements of five bytes take ten, so the eleventh, `k`, must stay as it is.
    char block[] = "abcdefghijk";
    EXPECT_STREQ(static_cast<char*>(KvSwapBlock(block, 2, 5)), "edcbajihgfk");
}

} // namespace
} // namespace kv::test
