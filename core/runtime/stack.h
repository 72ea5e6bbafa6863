// A stack for walking trees. A file decides how deep those are, so they cannot be walked by recursion.
#pragma once

#include <kelvane/memory.h>
#include <kelvane/resource.h>

#include <algorithm>
#include <array>
#include <span>

namespace kv {

/// Holds its first elements itself, and allocates only for a great many.
template <typename Element>
class Stack {
public:
    Stack() = default;
    Stack(const Stack&) = delete;
    Stack& operator=(const Stack&) = delete;
    ~Stack() { FreeSpill(); }

    bool Empty() const { return size_ == 0; }
    Element& Top() { return elements_[size_ - 1]; }
    void Pop() { --size_; }

    /// False after a failure.
    [[nodiscard]] bool Push(const Element& element)
    {
        if (size_ == elements_.size() && !Grow())
            return false;
        elements_[size_++] = element;
        return true;
    }

private:
    bool Grow()
    {
        auto* larger = static_cast<Element*>(KvMemCalloc(2 * size_, sizeof(Element), KV_RES_SCRATCH));
        if (!larger)
            return false;
        std::ranges::copy(elements_, larger);
        FreeSpill();
        elements_ = {larger, 2 * size_};
        return true;
    }

    void FreeSpill()
    {
        if (elements_.data() != local_.data())
            KvMemFree(elements_.data());
    }

    std::array<Element, 64> local_;
    std::span<Element> elements_ = local_;
    std::size_t size_ = 0;
};

} // namespace kv
