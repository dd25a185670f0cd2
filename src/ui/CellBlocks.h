#pragma once
// The items of a long list made in blocks: a wardrobe's list of tens of thousands of cells makes
// and frees a few hundred blocks instead of one small allocation per cell, and its cells lie
// side by side in memory. Each item is a shared pointer into its block, held by the grid, the
// pooled cell and the feature like any other item; a block is freed when the last of its items
// is let go. A cell comes out as a fresh T, as make_shared would make it.

#include <array>
#include <cstddef>
#include <memory>

template <class T, std::size_t N = 128>
class CellBlocks {
public:
    std::shared_ptr<T> Make() {
        if (block_ == nullptr || used_ == N) {
            block_ = std::make_shared<std::array<T, N>>();
            used_ = 0;
        }
        return std::shared_ptr<T>(block_, &(*block_)[used_++]);
    }

private:
    std::shared_ptr<std::array<T, N>> block_;
    std::size_t used_ = 0;
};
