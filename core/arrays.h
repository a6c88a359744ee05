// Fixed-capacity arrays indexed over a closed range [LO, HI], as the numerical
// routines expect (a series runs from -2 to 2500, a coefficient vector from
// -2 to 200, ...). Elements are stored inline and start at zero. In test and
// sanitizer builds every index is checked and a stray one stops the program
// with a message naming the bounds.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>

namespace trendex_detail {
[[noreturn]] inline void indexFault(long index, long lo, long hi)
{
    std::fprintf(stderr, "array index %ld outside %ld..%ld\n", index, lo, hi);
    std::abort();
}
}  // namespace trendex_detail

template <typename T, int LO, int HI>
struct FixedArray {
    static_assert(HI >= LO, "empty index range");
    static constexpr int LOW = LO;
    static constexpr int HIGH = HI;
    static constexpr int SIZE = HI - LO + 1;

    std::array<T, SIZE> cells{};

    T& operator[](long i)
    {
#ifdef TRENDEX_BOUNDS_CHECK
        if (i < LO || i > HI) trendex_detail::indexFault(i, LO, HI);
#endif
        return cells[static_cast<std::size_t>(i - LO)];
    }
    const T& operator[](long i) const
    {
#ifdef TRENDEX_BOUNDS_CHECK
        if (i < LO || i > HI) trendex_detail::indexFault(i, LO, HI);
#endif
        return cells[static_cast<std::size_t>(i - LO)];
    }
    static constexpr bool inBounds(long i) { return i >= LO && i <= HI; }
    void fill(const T& v) { cells.fill(v); }
};

template <typename T, int R0, int R1, int C0, int C1>
struct FixedMatrix {
    FixedArray<FixedArray<T, C0, C1>, R0, R1> rows{};
    FixedArray<T, C0, C1>& operator[](long r) { return rows[r]; }
    const FixedArray<T, C0, C1>& operator[](long r) const { return rows[r]; }
};
