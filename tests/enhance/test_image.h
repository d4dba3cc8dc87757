// An image for tests: width x height samples, each row followed by guard samples, so that
// a stray read (a guard value in a result) or a stray write (a changed guard) shows.
// Reads above the first or below the last row leave the heap block, which the sanitizer
// build catches.
#pragma once

#include <cstring>
#include <vector>

template <typename T>
class test_image {
public:
    static constexpr int guard_columns = 3;

    test_image(int width, int height, T fill, T guard)
        : width_(width), height_(height), guard_(guard),
          samples_(static_cast<std::size_t>((width + guard_columns) * height), guard)
    {
        fill_all(fill);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    int step() const { return (width_ + guard_columns) * static_cast<int>(sizeof(T)); }
    T* data() { return samples_.data(); }
    T* at_ptr(int x, int y) { return &samples_[index(x, y)]; }
    T& at(int x, int y) { return samples_[index(x, y)]; }
    const T& at(int x, int y) const { return samples_[index(x, y)]; }

    void fill_all(T value)
    {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                at(x, y) = value;
    }

    // Compared bit for bit, so NaN guards work too.
    bool guards_intact() const
    {
        for (int y = 0; y < height_; ++y)
            for (int x = width_; x < width_ + guard_columns; ++x)
                if (std::memcmp(&at(x, y), &guard_, sizeof(T)) != 0)
                    return false;
        return true;
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * (width_ + guard_columns) + x); }

    int width_;
    int height_;
    T guard_;
    std::vector<T> samples_;
};
