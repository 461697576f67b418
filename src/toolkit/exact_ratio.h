#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "big_natural.h"
#include "three_pair_train.h"
#include "search_params.h"

// A decimal number exactly as it was typed: value = ±digits × 10^exponent.
struct ExactDecimal {
    bool negative = false;
    std::string digits;         // significant digits: no leading or trailing zeros; empty for zero
    std::int32_t exponent = 0;  // 0 for zero
};

// A positive fraction p / q in lowest terms.
struct LowestTerms {
    std::uint64_t numerator;
    std::uint64_t denominator;
};

// L / M held without rounding, so that a set can be told to realise it exactly:
// a·c·q = b·d·p for L / M = p / q in lowest terms, in 128 bits. When a term in
// lowest terms passes 64 bits no set realises it, however long L or M is; only
// when both L and M have more than 19 significant digits (and are not reduced)
// is a·c·M = b·d·L tested in integers as long as the digits need. Nothing can
// overflow.
class ExactRatio {
public:
    // nullopt when M is zero.
    static std::optional<ExactRatio> Of(const ExactDecimal& numeratorL, const ExactDecimal& denominatorM);

    // Whether (a × c) / (b × d) equals L / M; whole tooth counts from 1 to 2^31 - 1.
    bool IsRealisedBy(const GearSet& set) const
    {
        if (!m_terms) return m_positive && m_inDigits && IsRealisedInDigits(set);
        auto count = [](double teeth) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(teeth)); };
        const std::uint64_t drivers = count(set.a) * count(set.c);
        const std::uint64_t driven = count(set.b) * count(set.d);
        // A chart asks this of every set it finds. When the products fit in 64
        // bits their low words decide, at one multiplication each and with no
        // branch on the set's own answer.
        const bool lowWordsEqual = drivers * m_terms->denominator == driven * m_terms->numerator;
        if (m_termsBelow32Bits && ((drivers | driven) >> 32) == 0) return lowWordsEqual;
        return lowWordsEqual && IsRealisedInFull(drivers, driven);
    }

    // Whether (a × c × e) / (b × d × f) equals L / M; whole counts as above.
    bool IsRealisedBy(const ThreePairTrain& train) const;

    // L / M in lowest terms, when it is positive and both terms fit in 64 bits.
    std::optional<LowestTerms> InLowestTerms() const;

    // L / M made whole, in lowest terms unless both L and M have more than 19
    // significant digits.
    struct Terms {
        bool positive;
        bool lowest;
        const Natural& numerator;
        const Natural& denominator;
    };
    Terms Reduced() const;

private:
    void SetTerms(LowestTerms terms);

    // drivers × q = driven × p in 128 bits.
    bool IsRealisedInFull(std::uint64_t drivers, std::uint64_t driven) const;
    bool IsRealisedInDigits(const GearSet& set) const;

    bool m_positive = false;
    std::optional<LowestTerms> m_terms;  // when they fit: the quick test in 128 bits
    bool m_termsBelow32Bits = false;
    bool m_inDigits = false;  // not reduced: tested digit by digit
    // |L| × 10^k and |M| × 10^k for the least k that makes both whole, divided by
    // their gcd unless m_inDigits.
    Natural m_numerator;
    Natural m_denominator;
};
