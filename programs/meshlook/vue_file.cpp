/*
 * Reads animation text line by line into the fixed arrays of an `Animation`. `Reader::Take` tries
 * each line as a frame header and then as a transform. A header opens a frame at the current end
 * of the record array, and the transforms that follow are appended there and counted in that
 * frame, so a frame is a run of neighbouring records given by its first index and its count.
 */
#include "programs/meshlook/vue_file.h"

#include "core/math/arithmetic.h"
#include "programs/common/failure.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace kv::meshlook {
namespace {

constexpr std::size_t max_line_length = 1023;
constexpr std::size_t max_path_length = 79;

struct TransformLine {
    std::string path;
    kv_matrix34 matrix;
};

/// What follows `keyword` and any white space, or null when the line starts otherwise.
const char* After(std::string_view keyword, const char* line)
{
    // The keyword need not be followed by a space: "frame7" reads like "frame 7".
    if (!std::string_view(line).starts_with(keyword))
        return nullptr;
    line += keyword.size();
    // `isspace` is undefined for negative values, which a plain char above 127 may have, hence the
    // cast.
    while (std::isspace(static_cast<unsigned char>(*line)))
        ++line;
    return line;
}

std::optional<long> ParseFrameLine(const char* line)
{
    const char* digits = After("frame", line);
    if (!digits)
        return std::nullopt;
    char* end = nullptr;
    const long number = std::strtol(digits, &end, 10);
    // `strtol` leaves `end` at the start when it finds no number, so "frames" is not a frame line.
    // Text after the number is ignored.
    return end == digits ? std::nullopt : std::optional(number);
}

std::optional<TransformLine> ParseTransformLine(const char* line)
{
    const char* quote = After("transform", line);
    if (!quote || *quote != '"')
        return std::nullopt;
    const char* path = quote + 1;
    // The path runs to the next quote, so it can hold spaces but no quote. An empty path makes the
    // line one to ignore.
    const char* path_end = std::strchr(path, '"');
    if (!path_end || path_end == path)
        return std::nullopt;

    TransformLine transform{.path = {path, path_end}};
    const char* number = path_end + 1;
    // The numbers fill the matrix row by row. In the header's example, 1 0 0 becomes the first row
    // and 0.5 0 -4 the last.
    for (kv_vector3& row : transform.matrix.m) {
        for (kv_scalar& entry : row.v) {
            char* end = nullptr;
            entry = RealToScalar(std::strtof(number, &end));
            // A line with too few numbers is dropped whole, before any of it reaches the
            // animation.
            if (end == number)
                return std::nullopt;
            number = end;
        }
    }
    return transform;
}

/// Stores the lines of one file in an animation.
class Reader {
public:
    Reader(const char* name, kv_actor* tree, Animation& animation)
        : name_(name), tree_(tree), animation_(animation)
    {
        animation_.frame_count = 0;
    }

    void Take(const char* line)
    {
        ++line_number_;
        if (const auto number = ParseFrameLine(line))
            OpenFrame(*number);
        else if (const auto transform = ParseTransformLine(line))
            Store(*transform);
    }

private:
    void OpenFrame(long number)
    {
        // Tested while still a long, before it is used as an index or narrowed to int. `strtol`
        // clamps a number too big for a long, so that fails here too.
        if (number < 0 || number >= Animation::max_frames)
            Fail("Frame number is not 0 to %d in %s, line %d", Animation::max_frames - 1, name_,
                 line_number_);
        open_frame_ = &animation_.frames[number];
        *open_frame_ = {.first = record_count_};
        // Frames count from 0, so "frame 7" makes the count 8.
        animation_.frame_count = static_cast<int>(number) + 1;
    }

    void Store(const TransformLine& transform)
    {
        if (transform.path.size() > max_path_length)
            Fail("Actor path of over %zu characters in %s, line %d", max_path_length, name_, line_number_);
        // An actor that is not in the tree is skipped before the capacity test, so lines for other
        // actors use up no records. The length of the path is checked even for those.
        kv_actor* actor = KvActorSearch(tree_, transform.path.c_str());
        if (!actor)
            return;
        if (record_count_ == Animation::max_records)
            Fail("More than %d transforms in %s, line %d", Animation::max_records, name_, line_number_);
        animation_.records[record_count_++] = {actor, transform.matrix};
        // A transform that comes before the first frame line is stored but counted in no frame.
        if (open_frame_)
            ++open_frame_->count;
    }

    const char* name_;
    kv_actor* tree_;
    Animation& animation_;
    VueFrame* open_frame_ = nullptr;
    int record_count_ = 0;
    int line_number_ = 0;
};

} // namespace

void VueFileLoad(const char* name, kv_actor* tree, Animation& animation)
{
    std::FILE* file = std::fopen(name, "r");
    if (!file)
        Fail("Could not open .VUE file '%s'", name);

    Reader reader(name, tree, animation);
    char line[max_line_length + 1];
    while (std::fgets(line, sizeof line, file))
        reader.Take(line);
    // `fgets` returns null both at the end of the file and on an error, and this tells the two
    // apart.
    if (std::ferror(file))
        Fail("Could not read .VUE file '%s'", name);
    std::fclose(file);
}

} // namespace kv::meshlook
