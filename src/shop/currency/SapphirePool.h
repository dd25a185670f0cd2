#pragma once
// The one rule for a sapphire price: it is paid whole from one pool, never split. The free pool
// pays when it alone covers the price, else the in-app pool when it alone does; otherwise the
// player is short, though both pools together might cover it.

enum class eSapphirePool { free, inapp, shortage };

constexpr eSapphirePool PickSapphirePool(int freePool, int inappPool, int price) {
    if (freePool >= price) {
        return eSapphirePool::free;
    }
    if (inappPool >= price) {
        return eSapphirePool::inapp;
    }
    return eSapphirePool::shortage;
}
