/*
 * Passes the bytes of a datafile through one buffer, in either direction. While reading, the bytes
 * between `start` and `end` are held but not yet taken, and Refill moves them to the front and
 * reads more behind them. A pointer from DfTake or DfTakeUntil is therefore good only until the
 * next refill. While writing, DfPut fills the buffer, which must already have some capacity, and
 * DfFlush empties it.
 */
#include "formats/engine/buffering.h"

#include "formats/engine/datafile.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kv {
namespace {

std::size_t Held(const df_buffer& buffer)
{
    return buffer.end - buffer.start;
}

/// Reads on behind what is held. False when no more came.
bool Refill(kv_datafile& datafile)
{
    df_buffer& buffer = datafile.buffer;
    if (buffer.file_ended)
        return false;

    // The held count must be taken before `start` is reset: with 100 and 130, `end` becomes 30 and
    // 30 bytes move to the front.
    buffer.end = Held(buffer);
    std::memmove(buffer.bytes, buffer.bytes + std::exchange(buffer.start, 0), buffer.end);
    if (buffer.end == buffer.capacity && !DfBufferGrow(datafile))
        return false;

    const std::size_t room = buffer.capacity - buffer.end;
    const std::size_t count = KvFileRead(buffer.bytes + buffer.end, 1, room, datafile.file);
    buffer.end += count;
    buffer.file_ended = count < room;
    return count != 0;
}

} // namespace

bool DfBufferGrow(kv_datafile& datafile)
{
    df_buffer& buffer = datafile.buffer;
    const std::size_t capacity = std::max(buffer_size, 2 * buffer.capacity);
    // The spare byte beyond the capacity is for the NUL that DfTakeUntil may write behind a full
    // buffer.
    char* bytes = DfAllocate<char>(datafile, capacity + 1, KV_RES_SCRATCH);
    if (!bytes)
        return false;
    std::copy_n(buffer.bytes, buffer.end, bytes);
    KvResourceFree(std::exchange(buffer.bytes, bytes));
    buffer.capacity = capacity;
    return true;
}

bool DfAtEnd(kv_datafile& datafile)
{
    return Held(datafile.buffer) == 0 && !Refill(datafile);
}

const char* DfTake(kv_datafile& datafile, std::size_t count)
{
    df_buffer& buffer = datafile.buffer;
    if (datafile.failed)
        return nullptr;
    while (Held(buffer) < count) {
        if (!Refill(datafile))
            return nullptr;
    }
    return buffer.bytes + std::exchange(buffer.start, buffer.start + count);
}

bool DfPass(kv_datafile& datafile, std::size_t count)
{
    df_buffer& buffer = datafile.buffer;
    if (count <= Held(buffer)) {
        buffer.start += count;
        return true;
    }

    // Advancing does not notice the end of the file, so the last byte is read.
    KvFileAdvance(count - Held(buffer) - 1, datafile.file);
    // With 10 bytes held and 50 to pass, the file has moved on by 39, and DfTake reads the
    // fiftieth.
    buffer.start = buffer.end;
    return DfTake(datafile, 1) != nullptr;
}

df_run DfTakeUntil(kv_datafile& datafile, char delimiter)
{
    df_buffer& buffer = datafile.buffer;
    if (datafile.failed)
        return {};

    // `length` survives each refill, so bytes already searched are not searched again. The view is
    // made anew each time because a refill may move the bytes.
    std::size_t length = 0;
    bool delimited = false;
    do {
        const std::string_view held(buffer.bytes + buffer.start, Held(buffer));
        length = std::min(held.find(delimiter, length), held.size());
        delimited = length < held.size();
    } while (!delimited && Refill(datafile));

    char* text = buffer.bytes + buffer.start;
    text[length] = '\0';
    buffer.start += delimited ? length + 1 : length;
    return {{text, length}, delimited};
}

void DfPut(kv_datafile& datafile, std::string_view bytes)
{
    df_buffer& buffer = datafile.buffer;
    while (!bytes.empty()) {
        if (buffer.end == buffer.capacity)
            DfFlush(datafile);
        const std::size_t count = bytes.copy(buffer.bytes + buffer.end, buffer.capacity - buffer.end);
        buffer.end += count;
        bytes.remove_prefix(count);
    }
}

void DfFlush(kv_datafile& datafile)
{
    // A rehearsal writes nothing, but the buffer is emptied all the same, so that DfPut can go on.
    const std::size_t count = std::exchange(datafile.buffer.end, 0);
    if (!DfIsRehearsal(datafile))
        KvFileWrite(datafile.buffer.bytes, 1, count, datafile.file);
}

} // namespace kv
