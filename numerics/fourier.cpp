#include "numerics/fourier.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "numerics/complexmath.h"
#include "numerics/filtergains.h"
#include "numerics/unitroots.h"

namespace {

constexpr std::int32_t LONGESTSERIES = MAXARRAY + 1;

// cos and sin of 2 pi k / T for k = 0 .. T - 1: every angle t j (2 pi / T) of
// a coefficient sum or a synthesis is the entry k = (t j) mod T. Made for the
// T of the last call and kept, in fixed storage.
struct ANGLETABLE {
    std::int32_t T = 0;
    FixedArray<double, 0, MAXARRAY> COS;
    FixedArray<double, 0, MAXARRAY> SIN;
};

const ANGLETABLE& FOURIERANGLES(std::int32_t T)
{
    static ANGLETABLE table;
    if (table.T != T) {
        // The second half mirrors the first: cos(2 pi - x) = cos x, sin(2 pi - x) = -sin x.
        for (std::int32_t k = 0; 2 * k <= T; ++k) UNITROOT(k, T, table.COS[k], table.SIN[k]);
        for (std::int32_t k = T / 2 + 1; k < T; ++k) {
            table.COS[k] = table.COS[T - k];
            table.SIN[k] = -table.SIN[T - k];
        }
        table.T = T;
    }
    return table;
}

// The next table index: K + STEP reduced modulo T (K and STEP below T).
inline std::int32_t ADVANCE(std::int32_t K, std::int32_t STEP, std::int32_t T)
{
    K += STEP;
    return K >= T ? K - T : K;
}

// The sums of y[t] cos(t j 2pi/T) and y[t] sin(t j 2pi/T), t = 0 .. T - 1 in
// this order, for the four frequencies j = J .. J + 3 at once (they share the
// loads of y).
void FOURSUMS(const LONGVECTOR& Y, const ANGLETABLE& W, std::int32_t T, std::int32_t J, double (&CS)[4],
              double (&SS)[4])
{
    const std::int32_t S0 = J % T, S1 = (J + 1) % T, S2 = (J + 2) % T, S3 = (J + 3) % T;
    std::int32_t K0 = 0, K1 = 0, K2 = 0, K3 = 0;
    double c0 = 0, c1 = 0, c2 = 0, c3 = 0;
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    for (std::int32_t t = 0; t < T; ++t) {
        const double y = Y[t];
        c0 += y * W.COS[K0];
        s0 += y * W.SIN[K0];
        c1 += y * W.COS[K1];
        s1 += y * W.SIN[K1];
        c2 += y * W.COS[K2];
        s2 += y * W.SIN[K2];
        c3 += y * W.COS[K3];
        s3 += y * W.SIN[K3];
        K0 = ADVANCE(K0, S0, T);
        K1 = ADVANCE(K1, S1, T);
        K2 = ADVANCE(K2, S2, T);
        K3 = ADVANCE(K3, S3, T);
    }
    CS[0] = c0, CS[1] = c1, CS[2] = c2, CS[3] = c3;
    SS[0] = s0, SS[1] = s1, SS[2] = s2, SS[3] = s3;
}

// The same for one frequency j.
void ONESUM(const LONGVECTOR& Y, const ANGLETABLE& W, std::int32_t T, std::int32_t J, double& CS, double& SS)
{
    const std::int32_t STEP = J % T;
    std::int32_t K = 0;
    double c = 0, s = 0;
    for (std::int32_t t = 0; t < T; ++t) {
        c += Y[t] * W.COS[K];
        s += Y[t] * W.SIN[K];
        K = ADVANCE(K, STEP, T);
    }
    CS = c;
    SS = s;
}

// The synthesis shared by FOURIERSYNTHESIS and BANDPASSSYNTHESIS: for each t,
// START (ALPHA[0] or 0) plus the terms j = FIRST .. LAST in this order, then
// the extent of the result in DATABOX. Four instants are made at once.
void SYNTHESIS(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, std::int32_t FIRST, std::int32_t LAST, double START,
               const FOURIERVEC& ALPHA, const FOURIERVEC& BETA)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    const ANGLETABLE& W = FOURIERANGLES(T);
    // Table index of the first term at instant t: (FIRST t) mod T.
    auto firstIndex = [&](std::int32_t t) {
        return static_cast<std::int32_t>((static_cast<std::int64_t>(FIRST) * t) % T);
    };
    std::int32_t t = 0;
    for (; t + 3 < T; t += 4) {
        std::int32_t K0 = firstIndex(t), K1 = firstIndex(t + 1), K2 = firstIndex(t + 2), K3 = firstIndex(t + 3);
        double x0 = START, x1 = START, x2 = START, x3 = START;
        for (std::int32_t j = FIRST; j <= LAST; ++j) {
            const double a = ALPHA[j];
            const double b = BETA[j];
            x0 += a * W.COS[K0] + b * W.SIN[K0];
            x1 += a * W.COS[K1] + b * W.SIN[K1];
            x2 += a * W.COS[K2] + b * W.SIN[K2];
            x3 += a * W.COS[K3] + b * W.SIN[K3];
            K0 = ADVANCE(K0, t, T);
            K1 = ADVANCE(K1, t + 1, T);
            K2 = ADVANCE(K2, t + 2, T);
            K3 = ADVANCE(K3, t + 3, T);
        }
        DATAVECTOR[t] = x0;
        DATAVECTOR[t + 1] = x1;
        DATAVECTOR[t + 2] = x2;
        DATAVECTOR[t + 3] = x3;
    }
    for (; t < T; ++t) {
        std::int32_t K = firstIndex(t);
        double x = START;
        for (std::int32_t j = FIRST; j <= LAST; ++j) {
            x += ALPHA[j] * W.COS[K] + BETA[j] * W.SIN[K];
            K = ADVANCE(K, t, T);
        }
        DATAVECTOR[t] = x;
    }

    // The extremes start from 0, so that the range always contains 0.
    double YMAX = 0;
    double YMIN = 0;
    for (std::int32_t k = 0; k < T; ++k) {
        YMAX = RMAX(DATAVECTOR[k], YMAX);
        YMIN = RMIN(DATAVECTOR[k], YMIN);
    }
    DATABOX.YMAX = YMAX;
    DATABOX.YMIN = YMIN;
    DATABOX.XMAX = T - 1;
    DATABOX.XMIN = 0;
    DATABOX.XLB = 0;
    DATABOX.XRB = T - 1;
}

bool SERIESLENGTHOK(std::int32_t T) { return T >= 1 && T <= LONGESTSERIES; }

// The gain u = 2 - 2 cos(omega) of the centred twofold difference, formed as
// (2 sin(omega/2))^2: the difference of 2 and 2 cos(omega) would lose the
// leading digits of u near the zero frequency (about five of them at the
// lowest Fourier frequency of 2,501 points), and each re-inflated
// coefficient with them.
double TWOFOLDDIFFERENCEGAIN(double OMEGA)
{
    const double X = 2 * std::sin(OMEGA / 2);
    return X * X;
}

// The gain weighting shared by the ordinate routines: ALPHA[0] and BETA[0]
// dropped, ALPHA[j] and BETA[j] for j = 1 .. UPPER multiplied by
// FACTOR(j FOURIERINC).
template <typename GAINFUNCTION>
void WEIGHTCOEFFICIENTS(std::int32_t UPPER, double FOURIERINC, FOURIERVEC& ALPHA, FOURIERVEC& BETA, GAINFUNCTION FACTOR)
{
    if (UPPER > HALFMAXARRAY) return;
    ALPHA[0] = 0;
    BETA[0] = 0;
    for (std::int32_t j = 1; j <= UPPER; ++j) {
        const double G = FACTOR(j * FOURIERINC);
        ALPHA[j] = ALPHA[j] * G;
        BETA[j] = BETA[j] * G;
    }
}

// Below and above a seasonal frequency H: the neighbours H - J FOURIERINC for
// J = COUNT down to 1 and then H itself, or H + J FOURIERINC for J = 1 ..
// COUNT. Q counts the frequencies stored.
void BELOW(double H, std::int32_t COUNT, double FOURIERINC, VECTOR& FREQUENCYPOINTS, std::int32_t& Q)
{
    for (std::int32_t J = COUNT; J >= 0; --J) FREQUENCYPOINTS[++Q] = H - J * FOURIERINC;
}

void ABOVE(double H, std::int32_t COUNT, double FOURIERINC, VECTOR& FREQUENCYPOINTS, std::int32_t& Q)
{
    for (std::int32_t J = 1; J <= COUNT; ++J) FREQUENCYPOINTS[++Q] = H + J * FOURIERINC;
}

// How many frequencies BELOW and ABOVE store for a count.
std::int64_t BELOWCOUNT(std::int32_t COUNT) { return COUNT >= 0 ? std::int64_t{COUNT} + 1 : 0; }
std::int64_t ABOVECOUNT(std::int32_t COUNT) { return COUNT > 0 ? COUNT : 0; }

// cos(t w) and sin(t w) for t = 0, 1, 2, ... in turn: each step rotates the
// pair by w, (c, s) <- (c cos w - s sin w, s cos w + c sin w), and every
// SEEDSTEPS steps the pair is evaluated afresh from the angle t w, formed and
// reduced to a turn in extended precision (in double, t w would already be
// off by up to half a unit of its last place, about 5E-13 at t = 2500), so
// that the rounding of the rotations never accumulates over more than
// SEEDSTEPS steps. Far cheaper than a cosine and a sine per term, and within
// a few units of rounding of the exact values.
class ANGLESTEPPER {
public:
    static constexpr std::int32_t SEEDSTEPS = 64;
    double C = 1;
    double S = 0;

    explicit ANGLESTEPPER(double OMEGA) : omega_(OMEGA), cosw_(std::cos(OMEGA)), sinw_(std::sin(OMEGA)) {}

    // Moves to the angle t w, t being one more than the last.
    void next(std::int32_t t)
    {
        if (t % SEEDSTEPS == 0) {
            // The angle reduced to [-pi, pi] in extended precision, then
            // evaluated in double.
            constexpr long double TURN = 2 * std::numbers::pi_v<long double>;
            const long double angle = t * static_cast<long double>(omega_);
            const auto reduced = static_cast<double>(angle - TURN * std::nearbyint(angle / TURN));
            C = std::cos(reduced);
            S = std::sin(reduced);
            return;
        }
        const double c = C * cosw_ - S * sinw_;
        S = S * cosw_ + C * sinw_;
        C = c;
    }

private:
    double omega_;
    double cosw_;
    double sinw_;
};

// The k-th multiple of pi/6 and of pi/2, formed by one multiplication so that
// the last harmonic is pi exactly.
double MONTHLYHARMONIC(std::int32_t k) { return k * std::numbers::pi / 6; }
double QUARTERLYHARMONIC(std::int32_t k) { return k * std::numbers::pi / 2; }

}  // namespace

void BANDPASSCOEFFICIENTS(const RBOX& DATABOX, const LONGVECTOR& DATAVECTOR, double FOURIERINC,
                          std::int32_t LOWERCUTINT, std::int32_t UPPERCUTINT, FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    if (!SERIESLENGTHOK(T) || UPPERCUTINT > HALFMAXARRAY) return;
    for (std::int32_t j = 0; j <= UPPERCUTINT; ++j) {
        ALPHA[j] = 0;
        BETA[j] = 0;
    }
    if (LOWERCUTINT == 0) {
        double sum = 0;
        for (std::int32_t t = 0; t < T; ++t) sum += DATAVECTOR[t];
        ALPHA[0] = sum / T;
    }

    const ANGLETABLE& W = FOURIERANGLES(T);
    const double SCALE = 2.0 / T;
    std::int32_t j = LOWERCUTINT > 1 ? LOWERCUTINT : 1;
    for (; j + 3 <= UPPERCUTINT; j += 4) {
        double CS[4];
        double SS[4];
        FOURSUMS(DATAVECTOR, W, T, j, CS, SS);
        for (std::int32_t i = 0; i < 4; ++i) {
            ALPHA[j + i] = SCALE * CS[i];
            BETA[j + i] = SCALE * SS[i];
        }
    }
    for (; j <= UPPERCUTINT; ++j) {
        double CS = 0;
        double SS = 0;
        ONESUM(DATAVECTOR, W, T, j, CS, SS);
        ALPHA[j] = SCALE * CS;
        BETA[j] = SCALE * SS;
    }

    // At the Nyquist frequency of an even sample the cosine counts once, not
    // twice, and the sine vanishes.
    if (UPPERCUTINT >= 0 && 2 * UPPERCUTINT == T) {
        ALPHA[UPPERCUTINT] = ALPHA[UPPERCUTINT] / 2;
        BETA[UPPERCUTINT] = 0;
    }
}

void INFLATEFOURIERCOEFFICIENTS(std::int32_t DIFFORDER, std::int32_t LOWERCUTINT, std::int32_t UPPERCUTINT,
                                double FOURIERINC, FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    if (DIFFORDER < 1 || LOWERCUTINT < 0 || UPPERCUTINT > HALFMAXARRAY) return;
    for (std::int32_t j = LOWERCUTINT; j <= UPPERCUTINT; ++j) {
        const double GAINFACTOR = 1 / TWOFOLDDIFFERENCEGAIN(j * FOURIERINC);
        ALPHA[j] = ALPHA[j] * GAINFACTOR;
        BETA[j] = BETA[j] * GAINFACTOR;
    }
}

void BUTTERFREQUENCYORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t UPPERINT, double FOURIERINC,
                              FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    WEIGHTCOEFFICIENTS(UPPERINT, FOURIERINC, ALPHA, BETA,
                       [&](double omega) { return BUTTERWORTHGAIN(FILTERSPEC, omega); });
}

void HPFREQUENCYORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t UPPERINT, double FOURIERINC, FOURIERVEC& ALPHA,
                          FOURIERVEC& BETA)
{
    WEIGHTCOEFFICIENTS(UPPERINT, FOURIERINC, ALPHA, BETA,
                       [&](double omega) { return HODRICKPRESCOTTGAIN(FILTERSPEC, omega); });
}

void INFLATEBUTTERORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t NYQUISTINT, double FOURIERINC,
                            FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    // G = u^(n-1) / (u^n + v^n) = 1 / (u (1 + (v/u)^n)), with v/u = q^2 and
    // q = cot(omega/2) / cot(c/2). The powers u^n and v^n underflow together
    // near the zero frequency (the guard makes each 0 below e^-80, and their
    // ratio 0/0); the power of the ratio only decides how much of 1/u is
    // kept: the guard's 0 keeps all of it, its ceiling e^80 keeps less than
    // e^-80 of it, as the exact power would to rounding.
    const double n = FILTERSPEC.FILTERORDER;
    const double c = FILTERSPEC.CUTOFF * std::numbers::pi / 180;
    const double COTCUT = COTAN(c / 2);
    WEIGHTCOEFFICIENTS(NYQUISTINT, FOURIERINC, ALPHA, BETA, [&](double omega) {
        const double u = TWOFOLDDIFFERENCEGAIN(omega);
        const double q = COTAN(omega / 2) / COTCUT;
        return 1 / (u * (1 + REALPOWER(q, 2 * n)));
    });
}

void INFLATEHPORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t UPPERINT, double FOURIERINC, FOURIERVEC& ALPHA,
                        FOURIERVEC& BETA)
{
    const double LAMBDA = FILTERSPEC.SMOOTHINGPARAMETER;
    WEIGHTCOEFFICIENTS(UPPERINT, FOURIERINC, ALPHA, BETA, [&](double omega) {
        const double X = 2 * std::sin(omega / 2);
        return LAMBDA * X * X / (1 + LAMBDA * REALPOWER(X, 4));
    });
}

void INFLATEBINOMIALORDINATES(const FILTERRECORD& FILTERSPEC, std::int32_t NYQUISTINT, double FOURIERINC,
                              FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    // G = (1 - c^n) / (2 sin(omega/2))^2 with c = cos(omega/2). Near the zero
    // frequency c^n is close to 1 and the difference loses its leading
    // digits; with 1 - c^n = (1 - c)(1 + c + ... + c^(n-1)), 1 - c =
    // 2 sin(omega/4)^2 and 2 sin(omega/2) = 4 sin(omega/4) cos(omega/4),
    // G = (1 + c + ... + c^(n-1)) / (8 cos(omega/4)^2), with no difference
    // and no power left to underflow. n is the order, a whole number (0 gives
    // G = 0, as 1 - c^0 does).
    const std::int32_t n = FILTERSPEC.FILTERORDER;
    WEIGHTCOEFFICIENTS(NYQUISTINT, FOURIERINC, ALPHA, BETA, [&](double omega) {
        const double c = std::cos(omega / 2);
        double SUM = 0;
        for (std::int32_t k = 0; k < n; ++k) SUM = 1 + c * SUM;
        const double QUARTER = std::cos(omega / 4);
        return SUM / (8 * QUARTER * QUARTER);
    });
}

void FOURIERSYNTHESIS(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, double FOURIERINC, std::int32_t CUTOFFINT,
                      const FOURIERVEC& ALPHA, const FOURIERVEC& BETA)
{
    if (!SERIESLENGTHOK(DATABOX.NOPUNCT) || CUTOFFINT > HALFMAXARRAY) return;
    SYNTHESIS(DATABOX, DATAVECTOR, 1, CUTOFFINT, ALPHA[0], ALPHA, BETA);
}

void BANDPASSSYNTHESIS(RBOX& DATABOX, LONGVECTOR& DATAVECTOR, double FOURIERINC, std::int32_t LOWERCUTINT,
                       std::int32_t UPPERCUTINT, const FOURIERVEC& ALPHA, const FOURIERVEC& BETA)
{
    if (!SERIESLENGTHOK(DATABOX.NOPUNCT) || LOWERCUTINT < 0 || UPPERCUTINT > HALFMAXARRAY) return;
    // The zero frequency contributes its coefficient alone.
    const bool withZero = LOWERCUTINT == 0 && UPPERCUTINT >= 0;
    SYNTHESIS(DATABOX, DATAVECTOR, withZero ? 1 : LOWERCUTINT, UPPERCUTINT, withZero ? ALPHA[0] : 0.0, ALPHA, BETA);
}

std::int64_t SUPPLEMENTARYPOINTCOUNT(const SHORTINTVEC& ADJACENTPOINTS, std::int32_t DATAFREQUENCY)
{
    std::int64_t count = 0;
    if (DATAFREQUENCY == MONTHLY) {
        for (std::int32_t I = 1; I <= 11; ++I)
            count += (I % 2 == 1) ? BELOWCOUNT(ADJACENTPOINTS[I]) : ABOVECOUNT(ADJACENTPOINTS[I]);
    } else if (DATAFREQUENCY == QUARTERLY) {
        count = BELOWCOUNT(ADJACENTPOINTS[1]) + ABOVECOUNT(ADJACENTPOINTS[2]) + BELOWCOUNT(ADJACENTPOINTS[3]);
    }
    return count;
}

void SUPPLEMENTARYPOINTS(const RBOX& RESIDUEBOX, double FOURIERINC, const SHORTINTVEC& ADJACENTPOINTS,
                         VECTOR& FREQUENCYPOINTS, std::int32_t& NUMBEROFPOINTS)
{
    const std::int32_t FREQUENCY = RESIDUEBOX.DATAFREQUENCY;
    const std::int64_t count = SUPPLEMENTARYPOINTCOUNT(ADJACENTPOINTS, FREQUENCY);
    if (count < 1 || count > MAXFREQUENCYPOINTS) {
        NUMBEROFPOINTS = 0;
        return;
    }
    std::int32_t Q = 0;
    if (FREQUENCY == MONTHLY) {
        // Odd entries: neighbours below a harmonic and the harmonic itself;
        // even entries: neighbours above the harmonic just passed.
        for (std::int32_t I = 1; I <= 11; ++I) {
            const double FHARMONIC = MONTHLYHARMONIC((I + 1) / 2);
            if (I % 2 == 1) {
                BELOW(FHARMONIC, ADJACENTPOINTS[I], FOURIERINC, FREQUENCYPOINTS, Q);
            } else {
                ABOVE(FHARMONIC, ADJACENTPOINTS[I], FOURIERINC, FREQUENCYPOINTS, Q);
            }
        }
    } else {
        BELOW(QUARTERLYHARMONIC(1), ADJACENTPOINTS[1], FOURIERINC, FREQUENCYPOINTS, Q);
        ABOVE(QUARTERLYHARMONIC(1), ADJACENTPOINTS[2], FOURIERINC, FREQUENCYPOINTS, Q);
        BELOW(QUARTERLYHARMONIC(2), ADJACENTPOINTS[3], FOURIERINC, FREQUENCYPOINTS, Q);
    }
    NUMBEROFPOINTS = Q;
}

void SEASONALCOEFFICIENTS(const RBOX& DATABOX, const LONGVECTOR& DATAVECTOR, const VECTOR& FREQUENCYPOINTS,
                          std::int32_t NUMBOFPOINTS, FOURIERVEC& ALPHA, FOURIERVEC& BETA)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    const std::int32_t P = NUMBOFPOINTS;
    if (!SERIESLENGTHOK(T) || P < 1 || P > MAXFREQUENCYPOINTS) return;
    // These frequencies need not be Fourier frequencies. The angles t w are
    // stepped by rotation and reset to the exact value every SEEDSTEPS steps;
    // two frequencies are stepped together, so that their rotations overlap.
    const double SCALE = 2.0 / T;
    std::int32_t J = 1;
    for (; J + 1 < P; J += 2) {
        ANGLESTEPPER u(FREQUENCYPOINTS[J]);
        ANGLESTEPPER v(FREQUENCYPOINTS[J + 1]);
        double cu = 0, su = 0, cv = 0, sv = 0;
        for (std::int32_t t = 0; t < T; ++t) {
            const double y = DATAVECTOR[t];
            cu += y * u.C;
            su += y * u.S;
            cv += y * v.C;
            sv += y * v.S;
            u.next(t + 1);
            v.next(t + 1);
        }
        ALPHA[J] = SCALE * cu;
        BETA[J] = SCALE * su;
        ALPHA[J + 1] = SCALE * cv;
        BETA[J + 1] = SCALE * sv;
    }
    for (; J < P; ++J) {
        ANGLESTEPPER u(FREQUENCYPOINTS[J]);
        double cu = 0, su = 0;
        for (std::int32_t t = 0; t < T; ++t) {
            cu += DATAVECTOR[t] * u.C;
            su += DATAVECTOR[t] * u.S;
            u.next(t + 1);
        }
        ALPHA[J] = SCALE * cu;
        BETA[J] = SCALE * su;
    }
    double alternating = 0;
    for (std::int32_t t = 0; t < T; ++t) alternating += (t % 2 == 0) ? DATAVECTOR[t] : -DATAVECTOR[t];
    ALPHA[P] = alternating / T;
}

void SEASONALSYNTHESIS(const RBOX& DATABOX, LONGVECTOR& SEASONALVECTOR, const VECTOR& FREQUENCYPOINTS,
                       std::int32_t NUMBOFPOINTS, const FOURIERVEC& ALPHA, const FOURIERVEC& BETA)
{
    const std::int32_t T = DATABOX.NOPUNCT;
    const std::int32_t P = NUMBOFPOINTS;
    if (!SERIESLENGTHOK(T) || P < 1 || P > MAXFREQUENCYPOINTS) return;
    // Frequency by frequency (two stepped together), each term added to every
    // instant in turn: the sum at each t is still taken over J = 1 .. P - 1
    // in this order.
    for (std::int32_t t = 0; t < T; ++t) SEASONALVECTOR[t] = 0;
    std::int32_t J = 1;
    for (; J + 1 < P; J += 2) {
        const double au = ALPHA[J], bu = BETA[J];
        const double av = ALPHA[J + 1], bv = BETA[J + 1];
        ANGLESTEPPER u(FREQUENCYPOINTS[J]);
        ANGLESTEPPER v(FREQUENCYPOINTS[J + 1]);
        for (std::int32_t t = 0; t < T; ++t) {
            double x = SEASONALVECTOR[t];
            x += au * u.C + bu * u.S;
            x += av * v.C + bv * v.S;
            SEASONALVECTOR[t] = x;
            u.next(t + 1);
            v.next(t + 1);
        }
    }
    for (; J < P; ++J) {
        const double au = ALPHA[J], bu = BETA[J];
        ANGLESTEPPER u(FREQUENCYPOINTS[J]);
        for (std::int32_t t = 0; t < T; ++t) {
            SEASONALVECTOR[t] += au * u.C + bu * u.S;
            u.next(t + 1);
        }
    }
    for (std::int32_t t = 0; t < T; ++t) SEASONALVECTOR[t] += (t % 2 == 0) ? ALPHA[P] : -ALPHA[P];
}
