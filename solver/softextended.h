// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <mpfr.h>

namespace solver {

// A number in the extended format, computed by MPFR: a 64-bit significand,
// every operation correctly rounded to nearest with ties to even, which is
// what the x87 unit gives in extended precision. MPFR's exponent range is
// wider than the x87 format's, and it has no subnormals; the solver's values
// (zero, or magnitudes between 2^-80 and 2^14) stay far inside the normal
// range of both, so the two agree on every one of them.
//
// The significand lives inside the object (MPFR's custom interface), so a
// value never touches the heap: an operation is an MPFR call on the stack.
class SoftExtended
{
public:
    static constexpr mpfr_prec_t Precision = 64;

    // +0.
    SoftExtended() { init(); }
    // Exact: 32-bit integers and doubles fit into 64 bits of significand.
    explicit SoftExtended(std::int32_t value)
    {
        init();
        mpfr_set_si(m_value, value, MPFR_RNDN);
    }
    explicit SoftExtended(double value)
    {
        init();
        mpfr_set_d(m_value, value, MPFR_RNDN);
    }
    SoftExtended(const SoftExtended &other)
    {
        init();
        mpfr_set(m_value, other.m_value, MPFR_RNDN);
    }
    SoftExtended &operator=(const SoftExtended &other)
    {
        mpfr_set(m_value, other.m_value, MPFR_RNDN);
        return *this;
    }
    ~SoftExtended() = default; // nothing was allocated

    // Correctly rounded to nearest double, ties to even; the sign of zero kept.
    explicit operator double() const { return mpfr_get_d(m_value, MPFR_RNDN); }

    friend SoftExtended operator+(const SoftExtended &left, const SoftExtended &right)
    {
        SoftExtended result;
        mpfr_add(result.m_value, left.m_value, right.m_value, MPFR_RNDN);
        return result;
    }
    friend SoftExtended operator-(const SoftExtended &left, const SoftExtended &right)
    {
        SoftExtended result;
        mpfr_sub(result.m_value, left.m_value, right.m_value, MPFR_RNDN);
        return result;
    }
    friend SoftExtended operator*(const SoftExtended &left, const SoftExtended &right)
    {
        SoftExtended result;
        mpfr_mul(result.m_value, left.m_value, right.m_value, MPFR_RNDN);
        return result;
    }
    friend SoftExtended operator/(const SoftExtended &left, const SoftExtended &right)
    {
        SoftExtended result;
        mpfr_div(result.m_value, left.m_value, right.m_value, MPFR_RNDN);
        return result;
    }
    // Exact, and -(+0) is -0.
    friend SoftExtended operator-(const SoftExtended &value)
    {
        SoftExtended result;
        mpfr_neg(result.m_value, value.m_value, MPFR_RNDN);
        return result;
    }
    friend SoftExtended SquareRoot(const SoftExtended &value)
    {
        SoftExtended result;
        mpfr_sqrt(result.m_value, value.m_value, MPFR_RNDN);
        return result;
    }

private:
    void init()
    {
        mpfr_custom_init(m_limbs, Precision);
        mpfr_custom_init_set(m_value, MPFR_ZERO_KIND, 0, Precision, m_limbs);
    }

    mp_limb_t m_limbs[(Precision - 1) / GMP_NUMB_BITS + 1];
    mpfr_t m_value;
};

// Correctly rounded square root; the root of -0 is -0.
SoftExtended SquareRoot(const SoftExtended &value);

} // namespace solver
