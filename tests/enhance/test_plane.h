// A float plane for the transform tests: rows padded beyond the width and an optional
// margin on every side, so that reads just outside an area stay inside the allocation.
#pragma once

#include <cstddef>
#include <cstring>
#include <random>
#include <vector>

class test_plane {
public:
    test_plane(int width, int height, int margin = 0, int row_padding = 3)
        : width_(width), height_(height), margin_(margin), stride_(width + 2 * margin + row_padding),
          data_(static_cast<std::size_t>(stride_) * (height + 2 * margin))
    {
    }

    int width() const { return width_; }
    int height() const { return height_; }
    int step() const { return stride_ * static_cast<int>(sizeof(float)); }
    float* origin() { return &at(0, 0); }
    const float* origin() const { return &at(0, 0); }
    float& at(int x, int y) { return data_[index(x, y)]; }
    const float& at(int x, int y) const { return data_[index(x, y)]; }

    void fill(float value) { data_.assign(data_.size(), value); }
    void fill_random(std::mt19937& random, float low, float high)
    {
        std::uniform_real_distribution<float> values(low, high);
        for (float& v : data_)
            v = values(random);
    }

    // The width x height samples, bit for bit.
    bool same_samples(const test_plane& other) const
    {
        for (int y = 0; y < height_; ++y)
            if (std::memcmp(&at(0, y), &other.at(0, y), sizeof(float) * width_) != 0)
                return false;
        return true;
    }

    // Bit for bit, margins and padding included.
    bool same_bits(const test_plane& other) const
    {
        return data_.size() == other.data_.size() &&
               std::memcmp(data_.data(), other.data_.data(), sizeof(float) * data_.size()) == 0;
    }

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y + margin_) * stride_ + static_cast<std::size_t>(x + margin_);
    }

    int width_;
    int height_;
    int margin_;
    int stride_;
    std::vector<float> data_;
};
