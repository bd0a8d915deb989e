#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

// An ordered list of pointers whose members remember their place in it, so that taking one out
// costs the same however long the list is: the place becomes a hole, and holes are squeezed out
// (keeping the order) once they outnumber the members or when the list is read as a whole.
// The places only ever grow along the list, so comparing two members' places compares their
// order. `SlotOf(T*)` answers a reference to the member's place (one list per member at a time).
template <typename T, uint32_t& (*SlotOf)(T*)> class SlotList
{
public:
    // Members in order, without holes (raw pointers for immediate use).
    const std::vector<T*>& Dense() const
    {
        Compact();
        return items_;
    }
    size_t Count() const { return items_.size() - holes_; }
    bool Empty() const { return Count() == 0; }

    // With holes (nullptr), for walks that must not reorder the list while they run.
    size_t RawSize() const { return items_.size(); }
    T* Raw(size_t i) const { return items_[i]; }

    void PushBack(T* item)
    {
        SlotOf(item) = static_cast<uint32_t>(items_.size());
        items_.push_back(item);
    }
    // At a dense index (clamped to the end).
    void Insert(size_t index, T* item)
    {
        if (index >= Count()) {
            PushBack(item);
            return;
        }
        Compact();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
        for (size_t i = index; i < items_.size(); ++i)
            SlotOf(items_[i]) = static_cast<uint32_t>(i);
    }
    // False when the item is not in this list.
    bool Remove(T* item)
    {
        const uint32_t slot = SlotOf(item);
        if (slot >= items_.size() || items_[slot] != item)
            return false;
        items_[slot] = nullptr;
        ++holes_;
        if (holes_ * 2 > items_.size())
            Compact();
        return true;
    }
    // The member's index among the members (-1 when it is not in this list).
    int DenseIndexOf(T* item) const
    {
        const uint32_t slot = SlotOf(item);
        if (slot >= items_.size() || items_[slot] != item)
            return -1;
        Compact();
        return static_cast<int>(SlotOf(item));
    }
    // The member's place: grows with its order, holes included.
    static uint32_t PlaceOf(T* item) { return SlotOf(item); }
    void Clear()
    {
        items_.clear();
        holes_ = 0;
    }

private:
    void Compact() const
    {
        if (holes_ == 0)
            return;
        size_t out = 0;
        for (T* item : items_) {
            if (!item)
                continue;
            SlotOf(item) = static_cast<uint32_t>(out);
            items_[out++] = item;
        }
        items_.resize(out);
        holes_ = 0;
    }

    mutable std::vector<T*> items_;
    mutable size_t holes_ = 0;
};

} // namespace engine::detail
