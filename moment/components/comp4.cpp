// Column flange in bending, component 4: equivalent T-stubs in tension
// (ENV 1993-1-1 Annex J, J.3.2 and J.3.5.4; tables J.6 - J.7, alpha from fig. J.27).
//
// T-stub geometry (end plate; flange cleats with w_cl and b_cl in the places of w and b_p):
//   e = (bc − bp)/2 + ep,h    emin = min((bc − w)/2, ep,h)    m = (w − twc − 1.6·s)/2
//   n = min(emin, 1.25·m)     ew = dw/4 (ap/4 without washer)  e' = (bc − w)/2
// Effective lengths of a bolt row alone [mm]:
//   inner row        leff,cp = 2π·m                 leff,nc = 4m + 1.25e
//   end row (e1c)    leff,cp = min(π·m + 2·e1c, 2π·m)  leff,nc = min(4m + 1.25e, 2m + 0.625e + e1c)
//   next to a stiffener: leff,nc = α·m (α of the alpha chart, λ1 = m/(m + e'), λ2 = m2/(m + e'))
// Groups of rows i..j:  ΣA = 2π·m + 2·d,  ΣB = 4m + 1.25e + d  (d the distance from the first
//   to the last row), with end-row and stiffener replacements for the end rows.
// Stiffness:   k4 = 0.85·leff·tfc³/m³ [mm]
// Resistance:  T-stub modes with tfc, fy,fc; the flange terms halved (k = 0.5) when the
//   longitudinal stress σ in the column flange reaches fy,fc [N].
// Welded joint (J.3.5.4.1):  kw = min(1, tfc·fy,fc/(tfb·fy,b))   beff = 2s + twc + 7·kw·tfc
//   F = min(beff, bb)·tfb·fy,b/γM0;  the least required 0.7·bb·tfb·fy,b/γM0 [N].
//
// A first bolt row whose hole does not lie within the column (distance e1c to the column
// end not beyond half the hole), a distance m that leaves no flange for the T-stub, or any
// effective length of zero or below would give resistances and stiffnesses of no meaning;
// such a joint is refused with a protocol line and its value, and the call fails.
#include "components/alf.h"
#include "components/moderuine.h"
#include "components/contraintesnormales.h"
#include "components/weldedflange.h"
#include "engine/checkbounds.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "engine/stifflists.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zub::moment {
namespace {

constexpr int kRows = 19;  // rows of the tables; a joint has at most 10 bolt rows
constexpr int kComponent = 4;

// Protocol texts of this component.
constexpr int kTextNoConvergence = 640;   // iteration of the flange factor without end
constexpr int kTextNoConvergence2 = 641;  // ... with the component number
constexpr int kTextNoMode = 338;          // a resistance that matches none of the modes
constexpr int kTextBadLength = 730;       // an effective length not positive
constexpr int kTextBadLengthValue = 731;  // ... its value
constexpr int kTextBadM = 732;            // distance m not positive
constexpr int kTextBadMValue = 733;       // ... its value
constexpr int kTextBeyondEnd = 734;       // first bolt row at or beyond the column end
constexpr int kTextBeyondEndValue = 735;  // ... its distance from the column end

enum class Kind { EndPlate, Cleats, Welded };

// Everything the steps of one call share.
struct Flange {
  Kind kind = Kind::Welded;
  double pi = 3.1415927;
  double bc = 0, tfc = 0, twc = 0, s = 0, fyfc = 0;  // column [mm, N/mm²]
  double e = 0, emin = 0, m = 0, n = 0, ew = 0, eprime = 0, e1c = 0, e1 = 0;  // [mm]
  int P = 0;  // rows in tension
  int R = 0;  // rows of the plate
  int r = 0;  // rows above the tension-zone stiffener
  int configuration = 0;
  bool tensionStiffener = false, compressionStiffener = false;
  bool twoTStubs = false;  // first row next to the column end and the stiffener
  double alphaA = 0, alphaB = 0, alphaC = 0, alpha1 = 0, alpha2 = 0;
  double m2 = 0;  // distance of the row above the tension stiffener to the weld toe [mm]
  double h[kRows + 1] = {};  // lever arm of row i [mm]
  double p[kRows + 1] = {};  // pitch between rows k and k + 1 [mm]
  double cp[kRows + 1] = {}, nc[kRows + 1] = {};  // leff,cp(i), leff,nc(i) [mm]
  double cp1 = 0, nc1 = 0, cp2 = 0, nc2 = 0;       // the two T-stubs of the first row
  double L = 0;  // one T-stub of flange cleats or of the simplified model [mm]
  bool formed[kRows + 1][kRows + 1] = {};  // groups (i, j) formed inside a zone
  // Tension-zone stiffeners cut the rows into zones; a row just above one has the alpha
  // above(i), a row just below one below(i) (0 where there is none).
  bool separated = false;  // any tension-zone stiffener
  bool listed = false;     // the stiffeners come as a list
  double above[kRows + 1] = {}, below[kRows + 1] = {};
  int zoneFirst[kRows + 1] = {}, zoneLast[kRows + 1] = {};
};

// Zones between the separators, given as the numbers of rows above each (ascending).
void setZones(Flange& f, const int* counts, int nCounts) {
  for (int i = 1; i <= kRows; ++i) {
    int first = 1, last = f.P;
    for (int k = 0; k < nCounts; ++k) {
      const int c = counts[k];
      if (c < i) first = std::max(first, c + 1);
      if (c >= i) last = std::min(last, c);
    }
    f.zoneFirst[i] = first;
    f.zoneLast[i] = last;
  }
}

double& sumA(int i, int j) { return leffec(i + 19 * (j - 1)); }
double& sumB(int i, int j) { return leffec(361 + i + 19 * (j - 1)); }

// Number of group (i, j) in the report: (1,2), (1,3), ..., (1,10), (2,3), ..., (9,10).
int groupNumber(int i, int j) {
  int g = 0;
  for (int k = 1; k < i; ++k) g += 10 - k;
  return g + (j - i);
}

double callAlf(double lambda1, double lambda2) {
  double alpha = 0.0;
  alf(lambda1, lambda2, alpha);
  return alpha;
}

// --- Geometry -----------------------------------------------------------------------

void geometry(Flange& f) {
  f.pi = param.pi;
  f.bc = colonne(2);
  f.tfc = colonne(3);
  f.twc = colonne(4);
  f.s = colonne(9);
  f.fyfc = general(95);
  f.configuration = std::abs(param(1));
  f.R = param(2);
  f.P = std::clamp(static_cast<int>(param(3)), 0, 10);
  f.R = std::clamp(f.R, 0, 10);
  f.r = raid1.rowsAbove;
  f.e1c = general(123);
  f.e1 = general(102);
  f.tensionStiffener = raid2(2) == 1;
  f.compressionStiffener = raid2(1) == 1;

  if (codes(3) != 0)
    f.kind = Kind::EndPlate;
  else if (codes(4) == 1)
    f.kind = Kind::Cleats;
  else
    f.kind = Kind::Welded;

  const double w = pdabout(7);
  const double bp = pdabout(2), eph = pdabout(6);
  if (f.kind == Kind::EndPlate) {
    f.e = (f.bc - bp) / 2.0 + eph;
    f.emin = std::min((f.bc - w) / 2.0, eph);
    f.m = (w - f.twc - 1.6 * f.s) / 2.0;
  } else if (f.kind == Kind::Cleats) {
    const double wcl = general(147), bcl = corn_s(6);
    f.e = (f.bc - wcl) / 2.0;
    f.emin = std::min((bcl - wcl) / 2.0, f.e);
    f.m = (wcl - f.twc - 1.6 * f.s) / 2.0;
  }
  const double dw = boulons(7), ap = boulons(6);
  f.ew = dw != 0.0 ? dw / 4.0 : ap / 4.0;
  f.n = std::min(f.emin, 1.25 * f.m);
  f.eprime = (f.bc - w) / 2.0;

  // Lever arms of the rows from the beam's compression flange (common/rowlevers.h).
  for (int k = 1; k <= 9; ++k) f.p[k] = general(102 + k);
  f.h[1] = firstRowLever();
  for (int i = 2; i <= kRows; ++i) f.h[i] = f.h[i - 1] - (i - 1 <= 9 ? f.p[i - 1] : 0.0);

  sorties(7) = f.ew;
  sorties(8) = f.e;
  sorties(9) = f.emin;
  sorties(10) = f.m;
  sorties(11) = f.n;
  if (f.kind != Kind::Welded) {
    sorties(2461) = f.e;
    sorties(2463) = f.n;
    sorties(2464) = f.ew;
  }
}

// --- Alphas of the rows next to stiffeners (end plates) --------------------------------

void alphas(Flange& f) {
  const double m = f.m, ep = f.eprime;
  const double ts = raid1(6), as = raid1(3), ds = raid1(5);
  const double weldToe = ts / 2.0 + 0.8 * std::sqrt(2.0) * as;
  auto report = [](int first, double a, double b, double l1, double l2, double alpha) {
    sorties(first) = a;
    sorties(first + 1) = b;
    sorties(first + 2) = l1;
    sorties(first + 3) = l2;
    sorties(first + 4) = alpha;
  };
  if (f.tensionStiffener && !f.listed) {
    if (f.r >= 1 && f.r <= f.R) {
      f.m2 = f.h[f.r] - ds - weldToe;
      if (f.r == 1 && f.configuration >= 3) {
        // Two T-stubs: one next to the stiffener, one next to the column end.
        f.twoTStubs = true;
        const double l1 = m / (m + f.e), l2 = f.m2 / (m + f.e);
        f.alpha1 = callAlf(l1, l2);
        f.alphaA = f.alpha1;
        report(121, m, f.m2, l1, l2, f.alpha1);
        const double k1 = f.m2 / (f.m2 + f.e1c), k2 = m / (f.m2 + f.e1c);
        f.alpha2 = callAlf(k1, k2);
        report(154, f.m2, m, k1, k2, f.alpha2);
      } else {
        const double l1 = m / (m + ep), l2 = f.m2 / (m + ep);
        f.alphaA = callAlf(l1, l2);
        report(121, m, f.m2, l1, l2, f.alphaA);
      }
    }
    if (f.r + 1 <= f.R) {
      const double m2b = ds - f.h[f.r + 1] - weldToe;
      const double l1 = m / (m + ep), l2 = m2b / (m + ep);
      f.alphaB = callAlf(l1, l2);
      report(126, m, m2b, l1, l2, f.alphaB);
    }
  }
  if (f.compressionStiffener && f.R >= 1) {
    const double m2c = f.h[f.R] - weldToe;
    const double l1 = m / (m + ep), l2 = m2c / (m + ep);
    f.alphaC = callAlf(l1, l2);
    report(131, m, m2c, l1, l2, f.alphaC);
  }
  raid1(1) = f.alphaA;
  raid1(2) = f.alphaB;
  if (f.listed) return;
  if (f.tensionStiffener) {
    f.separated = true;
    if (f.r >= 1 && f.r <= kRows) f.above[f.r] = f.alphaA;
    if (f.r + 1 <= kRows) f.below[f.r + 1] = f.alphaB;
  }
  const int counts[] = {f.r};
  setZones(f, counts, f.tensionStiffener ? 1 : 0);
}

// --- Several tension-zone stiffeners given as a list -------------------------------------

// The separators from the tension side down: the listed stiffeners of the column, with
// the tension-zone stiffener merged in where there is one. A listed stiffener between
// the same rows as the tension-zone stiffener is that stiffener.
void listedSeparators(Flange& f) {
  const bool merged = f.tensionStiffener;
  const int K = std::clamp<int>(merged ? ist_c[istpos::mergedCount] : ist_c[istpos::count], 0,
                                istpos::maxEntries);
  int counts[istpos::maxEntries] = {};
  double D = merged ? general(210) : ist_c(3);
  int nextGap = 4;  // ist_c(4).. the gaps of an unmerged list, positive ones only
  const double m = f.m, ep = f.eprime;
  for (int k = 0; k < K; ++k) {
    const int c = std::clamp<int>(
        merged ? ist_c[istpos::mergedRows + k] : ist_c[istpos::rowCounts + k], 0, f.R);
    counts[k] = c;
    if (k > 0) {
      if (merged) {
        D -= general(190 + k);
      } else {
        while (nextGap <= 11 && !(ist_c(nextGap) > 0)) ++nextGap;
        if (nextGap <= 11) D -= ist_c(nextGap++);
      }
    }
    double t = ist_c(1), a = ist_c(2), d = D;
    if (merged && c == f.r) {
      t = raid1(6);
      a = raid1(3);
      d = raid1(5);
    }
    const double weldToe = t / 2.0 + 0.8 * std::sqrt(2.0) * a;
    if (c >= 1) f.above[c] = callAlf(m / (m + ep), (f.h[c] - d - weldToe) / (m + ep));
    if (c + 1 <= f.R) f.below[c + 1] = callAlf(m / (m + ep), (d - f.h[c + 1] - weldToe) / (m + ep));
  }
  std::sort(counts, counts + K);
  setZones(f, counts, K);
}

// Rows alone between listed stiffeners: the rules of one stiffener, zone by zone.
void listedRowLengths(Flange& f) {
  const double m = f.m, e = f.e, e1c = f.e1c, pi = f.pi;
  const double innerNc = 4 * m + 1.25 * e, endRow = 2 * m + 0.625 * e;
  const double endCp = std::min(pi * m + 2 * e1c, 2 * pi * m);
  for (int i = 1; i <= f.P; ++i) {
    const double up = f.above[i], down = f.below[i];
    const bool nextToCompression = i == f.R && f.compressionStiffener;
    double cp = 2 * pi * m, nc = innerNc;
    if (up > 0 && down > 0) {
      nc = (down + up) * m - innerNc;
    } else if (up > 0 && i == 1) {
      cp = endCp;
      nc = std::min(up * m, e1c + up * m - endRow);
    } else if (up > 0) {
      nc = up * m;
    } else if (down > 0) {
      nc = nextToCompression ? (down + f.alphaC) * m - innerNc : down * m;
    } else if (nextToCompression) {
      nc = f.alphaC * m;
    } else if (i == 1) {
      cp = endCp;
      nc = std::min(innerNc, endRow + e1c);
    }
    f.cp[i] = cp;
    f.nc[i] = nc;
  }
}

// --- Rows alone (end plates) ----------------------------------------------------------

void rowLengths(Flange& f) {
  const double m = f.m, e = f.e, e1c = f.e1c, pi = f.pi;
  const double inner_nc = 4 * m + 1.25 * e;
  const double end_cp = std::min(pi * m + 2 * e1c, 2 * pi * m);
  const double end_nc = std::min(inner_nc, 2 * m + 0.625 * e + e1c);
  for (int i = 0; i <= kRows; ++i) f.cp[i] = f.nc[i] = 0.0;

  // First-row report: the candidates the first row was chosen from.
  double rep[4] = {inner_nc, 2 * m + 0.625 * e + e1c, 2 * pi * m, pi * m + 2 * e1c};

  if (!f.tensionStiffener) {
    for (int i = 1; i <= f.P; ++i) {
      if (i == f.R && f.compressionStiffener) {
        f.cp[i] = 2 * pi * m;
        f.nc[i] = f.alphaC * m;
      } else if (i == 1) {
        f.cp[i] = end_cp;
        f.nc[i] = end_nc;
      } else {
        f.cp[i] = 2 * pi * m;
        f.nc[i] = inner_nc;
      }
    }
  } else {
    const int r = f.r;
    for (int i = 1; i <= f.P; ++i) {
      double cp = 2 * pi * m, nc = inner_nc;
      if (i == 1 && i < r) {
        cp = end_cp;
        nc = end_nc;
      } else if (i == r && r == 1 && f.configuration <= 2) {
        cp = end_cp;
        nc = std::min(f.alphaA * m, e1c + f.alphaA * m - (2 * m + 0.625 * e));
        rep[0] = f.alphaA * m;
        rep[1] = e1c + f.alphaA * m - (2 * m + 0.625 * e);
      } else if (i == r && r == 1) {
        const double m2 = f.m2, a1 = f.alpha1, a2 = f.alpha2;
        f.cp1 = end_cp;
        f.nc1 = std::min(a1 * m, e1c + a1 * m - (2 * m + 0.625 * e));
        f.cp2 = std::min(2 * pi * m2, pi * m2 + 2 * e);
        f.nc2 = std::min(e + a2 * m2 - (2 * m2 + 0.625 * e1c), a2 * m2);
        cp = std::min({2 * pi * m, 2 * pi * m2, pi * m + 2 * e1c});
        nc = std::min(f.nc1, f.nc2);
        rep[0] = a1 * m;
        rep[1] = e1c + a1 * m - (2 * m + 0.625 * e);
        rep[2] = a2 * m2;
        rep[3] = e + a2 * m2 - (2 * m2 + 0.625 * e1c);
        sorties(285) = 2 * pi * m;
        sorties(286) = 2 * pi * m2;
        sorties(287) = pi * m + 2 * e1c;
        sorties(288) = pi * m2 + 2 * e;
      } else if (i == r) {
        nc = f.alphaA * m;
      } else if (i < r) {
        // inner row above the stiffener: 2π·m, 4m + 1.25e
      } else if (i == r + 1 && r == f.R - 1 && f.compressionStiffener) {
        nc = (f.alphaB + f.alphaC) * m - inner_nc;
      } else if (i == r + 1) {
        nc = f.alphaB * m;
      } else if (i == f.R && f.compressionStiffener) {
        nc = f.alphaC * m;
      }
      f.cp[i] = cp;
      f.nc[i] = nc;
    }
  }
  for (int k = 0; k < 4; ++k) sorties(241 + k) = rep[k];
  for (int i = 1; i <= 10; ++i) {
    sorties(244 + i) = f.cp[i];
    sorties(254 + i) = f.nc[i];
  }
}

// --- Groups of rows (end plates) ------------------------------------------------------

// The zone of row i: rows first..last that may fail together with it.
void zoneOf(const Flange& f, int i, int& first, int& last) {
  first = f.zoneFirst[i];
  last = f.zoneLast[i];
}

// Alpha of an end row of a group that lies next to a stiffener, 0 when it does not.
double groupEndAlpha(const Flange& f, int row, bool lastRowOfGroup) {
  if (lastRowOfGroup) {
    if (f.above[row] > 0) return f.above[row];
    if (f.compressionStiffener && row == f.R) return f.alphaC;
    return 0.0;
  }
  return f.below[row];
}

void groupLengths(Flange& f) {
  const double m = f.m, e = f.e, e1c = f.e1c, pi = f.pi;
  const double endRow = 2 * m + 0.625 * e;
  for (int i = 1; i <= f.P; ++i)
    for (int j = i + 1; j <= f.P; ++j) {
      sumA(i, j) = sumB(i, j) = 0.0;
      general.tstubleff(i, j) = 0.0;
      f.formed[i][j] = false;
    }
  for (int i = 1; i <= f.P; ++i) {
    int first = 0, last = 0;
    zoneOf(f, i, first, last);
    for (int j = i + 1; j <= last; ++j) {
      const double pi_ = f.p[i], pj = f.p[j - 1];
      double A = (i == 1 ? std::min(2 * pi * m, pi * m + 2 * e1c) : 2 * pi * m) + pi_ + pj;
      const double aFirst = groupEndAlpha(f, i, false);
      const double aLast = groupEndAlpha(f, j, true);
      const double firstRow = aFirst > 0 ? pi_ / 2 + aFirst * m - endRow : endRow + pi_ / 2;
      const double lastRow = aLast > 0 ? pj / 2 + aLast * m - endRow : endRow + pj / 2;
      double inner = 0.0;
      for (int k = i + 1; k < j; ++k) {
        A += f.p[k - 1] + f.p[k];
        inner += (f.p[k - 1] + f.p[k]) / 2;
      }
      double B = firstRow + lastRow + inner;
      if (i == 1) B = std::min(B, e1c + pi_ / 2 + lastRow + inner);
      sumA(i, j) = A;
      sumB(i, j) = B;
      f.formed[i][j] = true;
      if (j <= 10 && general[gen::extraStiffeners] != 1 && general[gen::extraStiffeners] != 2) {
        sorties(300 + groupNumber(i, j)) = A;
        sorties(360 + groupNumber(i, j)) = B;
      }
    }
  }
}

// --- Refusal of lengths without meaning ---------------------------------------------------

// The records that the T-stub of the column flange is drawn from: the column, and the
// bolts' gauge (the end plate's, or the top flange cleat's) and their hole.
std::vector<int> flangeInputs(const Flange& f) {
  std::vector<int> records = {35, 36, 37, rootRecordOfColumn()};
  if (general(97) < kContinuousColumn)
    records.insert(records.end(), {2, 48});  // the column ends near the joint
  if (f.kind == Kind::Cleats)
    records.insert(records.end(), {68, 73, 75, 77, 147});
  else
    records.insert(records.end(), {50, 52, 55, 57, 127, 130, 129, 132});
  return records;
}

bool refuse(const Flange& f, int text, int valueText, double value, std::int32_t& flag) {
  protocol::lineA(kLevelError, text);
  protocol::lineG(kLevelError, valueText, value);
  lineInputs(flangeInputs(f));
  flag = 1;
  return false;
}

bool lengthsHaveMeaning(const Flange& f, std::int32_t& flag) {
  if (!(f.m > 0.0)) return refuse(f, kTextBadM, kTextBadMValue, f.m, flag);
  // The hole of the first row of an end plate or of the top cleat must lie within the
  // column.
  const bool firstRow = f.kind == Kind::Cleats || (f.kind == Kind::EndPlate && f.P >= 1);
  if (firstRow && !(f.e1c > boulons(2) / 2.0))
    return refuse(f, kTextBeyondEnd, kTextBeyondEndValue, f.e1c, flag);
  if (f.twoTStubs && !(f.m2 > 0.0)) return refuse(f, kTextBadM, kTextBadMValue, f.m2, flag);
  auto bad = [](double leff) { return !(leff > 0.0); };
  if (f.kind == Kind::Cleats) {
    if (bad(f.cp[1])) return refuse(f, kTextBadLength, kTextBadLengthValue, f.cp[1], flag);
    if (bad(f.nc[1])) return refuse(f, kTextBadLength, kTextBadLengthValue, f.nc[1], flag);
    return true;
  }
  for (int i = 1; i <= f.P; ++i) {
    if (bad(f.cp[i])) return refuse(f, kTextBadLength, kTextBadLengthValue, f.cp[i], flag);
    if (bad(f.nc[i])) return refuse(f, kTextBadLength, kTextBadLengthValue, f.nc[i], flag);
  }
  if (f.twoTStubs)
    for (double leff : {f.cp1, f.nc1, f.cp2, f.nc2})
      if (bad(leff)) return refuse(f, kTextBadLength, kTextBadLengthValue, leff, flag);
  for (int i = 1; i <= f.P; ++i)
    for (int j = i + 1; j <= f.P; ++j) {
      if (!f.formed[i][j]) continue;
      if (bad(sumA(i, j))) return refuse(f, kTextBadLength, kTextBadLengthValue, sumA(i, j), flag);
      if (bad(sumB(i, j))) return refuse(f, kTextBadLength, kTextBadLengthValue, sumB(i, j), flag);
    }
  return true;
}

// --- Stiffness coefficients -------------------------------------------------------------

double k4of(double leff, double tfc, double m) { return 0.85 * leff * tfc * tfc * tfc / (m * m * m); }

void endPlateStiffness(const Flange& f) {
  const double m = f.m, e = f.e, e1c = f.e1c, pi = f.pi, tfc = f.tfc;
  const double endRow = 2 * m + 0.625 * e;
  leffec(723) = std::min(2 * pi * m, 4 * m + 1.25 * e);
  for (int i = 1; i <= f.P; ++i) {
    double E;
    double k4 = 0.0;
    if (i == 1 && f.twoTStubs) {
      E = std::min({f.cp1, f.nc1, f.cp2, f.nc2});
      k4 = std::min(k4of(std::min(f.cp1, f.nc1), tfc, m), k4of(std::min(f.cp2, f.nc2), tfc, f.m2));
    } else if (!f.separated && i == f.P && f.P >= 2 && f.P == f.R &&
               f.compressionStiffener) {
      const double pp = f.p[f.P - 1];
      E = std::min({pi * m + pp, f.alphaC * m - endRow + pp / 2, f.alphaC * m, 2 * pi * m});
      k4 = k4of(E, tfc, m);
    } else {
      int first = 0, last = 0;
      zoneOf(f, i, first, last);
      if (!f.separated) {
        E = std::min(2 * pi * m, 4 * m + 1.25 * e);
        if (i == 1 && f.P > 1) E = std::min({E, endRow + e1c, pi * m + 2 * e1c});
      } else {
        E = std::min(f.cp[i], f.nc[i]);
      }
      // As an end row of a group with a neighbour inside the zone.
      auto endRowTowards = [&](double pitch, bool neighbourBelow) {
        const double a = groupEndAlpha(f, i, !neighbourBelow);
        const double nc = a > 0 ? pitch / 2 + a * m - endRow : endRow + pitch / 2;
        E = std::min({E, pi * m + pitch, nc});
        if (i == 1 && neighbourBelow) E = std::min(E, e1c + pitch / 2);
      };
      const bool above = i - 1 >= first, below = i + 1 <= last;
      if (above) endRowTowards(f.p[i - 1], false);
      if (below) endRowTowards(f.p[i], true);
      if (above && below) E = std::min(E, (f.p[i - 1] + f.p[i]) / 2);
      k4 = k4of(E, tfc, m);
    }
    general.tstubleff(i, 0) = E;
    biece(19 + i) = k4;
    if (i <= 10) {
      sorties(264 + i) = E;
      sorties(274 + i) = k4;
    }
  }
}

// --- Resistances ------------------------------------------------------------------------

// One T-stub of the flange as the failure modes see it.
struct Stub {
  double leff1 = 0, leff2 = 0, m = 0, n = 0, rows = 1;
};

struct Evaluation {
  TStubModes modes;       // of the last T-stub evaluated
  TStubModes modes1;      // T-stub 1 of a two-T-stub row
  double F1 = 0, F2 = 0;  // min(FT1, FT2) of the two T-stubs
  double resistance = 0;
  double sigma = 0, k = 1;
  double governing = 0;  // effective length of the governing mode
  bool matched = true;
};

TStubModes evaluateStub(const Stub& st, const Flange& f, double k) {
  mod_ruine(1) = st.leff1;
  mod_ruine(2) = st.leff2;
  mod_ruine(3) = f.tfc;
  mod_ruine(4) = f.fyfc;
  mod_ruine(5) = st.rows;
  mod_ruine(9) = st.m;
  mod_ruine(10) = st.n;
  mod_ruine(11) = k;
  int component = kComponent;
  TStubModes r;
  moderuine(component, r.Mpl1, r.Mpl2, r.Mbp);
  r.FT1 = mod_ruine(6);
  r.FT2 = mod_ruine(7);
  r.FT3 = mod_ruine(8);
  return r;
}

double governingLength(const Stub& st, const TStubModes& r, double resistance, bool& matched) {
  const double tol = crsss(1);
  matched = true;
  if (std::fabs(resistance - r.FT1) < tol) return st.leff1;
  if (std::fabs(resistance - r.FT2) < tol || std::fabs(resistance - r.FT3) < tol) return st.leff2;
  matched = false;
  return 0.0;
}

// The T-stub(s) under the normal-stress factor: k = 1, halved when the stress in the
// column flange reaches its yield strength. `second` is the T-stub next to the column end
// of a two-T-stub first row. False when the normal stress could not be found.
bool evaluate(const Stub& first, const Stub* second, const Flange& f, double z, bool exitOnYield,
              Evaluation& out, std::int32_t& flag) {
  const double tol = crsss(1);
  double k = 1.0, change = 101.0, Fprev = 0.0;
  int counter = 1;
  auto run = [&](double kk) {
    out.modes1 = out.modes = evaluateStub(first, f, kk);
    out.F1 = std::min(out.modes.FT1, out.modes.FT2);
    double F = out.F1;
    if (second) {
      out.modes = evaluateStub(*second, f, kk);
      out.F2 = std::min(out.modes.FT1, out.modes.FT2);
      F = std::min(F, out.F2);
    }
    return F;
  };
  auto atYield = [&] { return std::fabs(contr(3) - f.fyfc) < tol; };
  while (change > 1.0) {
    double F = run(k);
    double fy = f.fyfc;
    std::int32_t component = kComponent;
    contraintesnormales(z, F, fy, component, flag);
    if (flag != 0) return false;
    if (exitOnYield && atYield()) break;
    change = std::fabs(Fprev - F);
    Fprev = F;
    k = (k + 1.0) / 2.0;
    if (counter > 99) {
      protocol::lineA(kLevelWarning, kTextNoConvergence);
      protocol::lineI(kLevelWarning, kTextNoConvergence2, kComponent);
      break;
    }
    ++counter;
  }
  if (atYield()) {
    k = 0.5;
    run(k);
  }
  out.k = k;
  out.sigma = contr(3);
  if (second) {
    const double FT3 = out.modes.FT3;
    out.resistance = std::min({out.F1, out.F2, FT3});
    const double tol2 = crsss(1);
    bool matched = true;
    if (std::fabs(out.resistance - out.F1) < tol2)
      out.governing = governingLength(first, out.modes1, out.F1, matched);
    else if (std::fabs(out.resistance - out.F2) < tol2)
      out.governing = governingLength(*second, out.modes, out.F2, matched);
    else
      out.governing = std::min(first.leff2, second->leff2);
    out.matched = matched;
  } else {
    out.resistance = out.modes.least();
    out.governing = governingLength(first, out.modes, out.resistance, out.matched);
  }
  return true;
}

void reportSlot(int slot, const Evaluation& ev) {
  sorties(180 + slot) = ev.resistance;
  sorties(420 + slot) = ev.sigma;
  sorties(480 + slot) = ev.k;
  sorties(540 + slot) = ev.modes.Mpl1;
  sorties(600 + slot) = ev.modes.Mpl2;
  sorties(780 + slot) = ev.modes.Mbp;
  sorties(660 + slot) = ev.modes.FT1;
  sorties(720 + slot) = ev.modes.FT2;
}

bool endPlateResistance(const Flange& f, double z, std::int32_t& flag) {
  const double n = std::min(1.25 * f.m, f.emin);
  for (int i = 1; i <= f.P; ++i) {
    Evaluation ev;
    if (i == 1 && f.twoTStubs) {
      const Stub t1{std::min(f.cp1, f.nc1), f.nc1, f.m, n, 1};
      const Stub t2{std::min(f.cp2, f.nc2), f.nc2, f.m2,
                    std::min({1.25 * f.m2, f.e1c, f.e1}), 1};
      if (!evaluate(t1, &t2, f, z, true, ev, flag)) return false;
      sorties(596) = ev.modes1.Mpl1;
      sorties(656) = ev.modes1.Mpl2;
      sorties(716) = ev.modes1.FT1;
      sorties(776) = ev.modes1.FT2;
      sorties(597) = ev.modes.Mpl1;
      sorties(657) = ev.modes.Mpl2;
      sorties(717) = ev.modes.FT1;
      sorties(777) = ev.modes.FT2;
      sorties(236) = ev.F1;
      sorties(237) = ev.F2;
    } else {
      const Stub st{std::min(f.cp[i], f.nc[i]), f.nc[i], f.m, n, 1};
      if (!evaluate(st, nullptr, f, z, true, ev, flag)) return false;
    }
    general.flangerow(i) = ev.resistance;
    if (ev.matched) general.tstubleff(i, 0) = ev.governing;
    sorties(12) = ev.modes.FT3;
    if (i <= 10) reportSlot(i, ev);
  }
  for (int i = 1; i <= f.P; ++i)
    for (int j = 1; j <= f.P; ++j) general.flangegroup(i, j) = 0.0;
  for (int i = 1; i <= f.P; ++i)
    for (int j = i + 1; j <= f.P; ++j) {
      const Stub st{std::min(sumA(i, j), sumB(i, j)), sumB(i, j), f.m, n,
                    static_cast<double>(j - i + 1)};
      Evaluation ev;
      if (!evaluate(st, nullptr, f, z, true, ev, flag)) return false;
      general.flangegroup(i, j) = ev.resistance;
      if (ev.matched)
        general.tstubleff(i, j) = ev.governing;
      else
        protocol::lineA(kLevelError, kTextNoMode);
      if (j <= 10) reportSlot(10 + groupNumber(i, j), ev);
    }
  for (int i = 1; i <= f.P; ++i)
    for (int j = 1; j <= f.P; ++j)
      if (general.flangegroup(i, j) == 0.0) general.flangegroup(i, j) = kNoLimit;
  for (int i = 1; i <= f.P; ++i) {
    zut(kComponent, i, 1) = general.flangerow(i);
    for (int j = 1; j <= f.P; ++j) zut(kComponent, i, j + 1) = general.flangegroup(i, j);
  }
  return true;
}

void storeF4(double F4) {
  sprint(25) = F4;
  ec3(386) = F4;
  sorties(194) = F4;
}

/// The beam flange that the column flange of a welded joint takes: width, thickness
/// and strength of the second flange, or of the plate in its place.
struct BeamFlange {
  double b, t, fy;
};
BeamFlange tensionFlange() {
  if (codes(4) == 3)  // a plate in the beam flange's place
    return {corn_s(7), corn_s(5), general(125)};
  return {poutre(4), poutre(7), general(83)};
}

void weldedResistance(const Flange& f) {
  const auto [bb2, tfb2, fyb2] = tensionFlange();
  const double gM0 = gamma(1);
  const sections::WeldedColumnFlange flange = weldedColumnFlangeOfPass();
  const double kw = flange.k, beff = flange.beff;
  double F = std::min(beff * tfb2 * fyb2 / gM0, bb2 * tfb2 * fyb2 / gM0);
  double F07 = 0.7 * bb2 * tfb2 * fyb2 / gM0;
  const double alpha = general(91);
  if (std::fabs(alpha) > crsss(1)) {
    F *= std::cos(alpha);
    F07 *= std::cos(alpha);
  }
  const double F4 = f.tensionStiffener ? kResistanceUnset : F;
  sorties(181) = kw;
  sorties(196) = F;
  sorties(197) = F07;
  storeF4(F4);
}

bool cleatResistance(const Flange& f, double z, std::int32_t& flag) {
  const Stub st{std::min(f.cp[1], f.nc[1]), f.nc[1], f.m, f.n, 1};
  Evaluation ev;
  if (!evaluate(st, nullptr, f, z, false, ev, flag)) return false;
  if (ev.matched)
    leffec(723) = ev.governing;
  else
    protocol::lineA(kLevelError, kTextNoMode);
  sorties(186) = ev.sigma;
  sorties(187) = ev.k;
  sorties(188) = ev.modes.Mpl1;
  sorties(189) = ev.modes.Mpl2;
  sorties(190) = ev.modes.Mbp;
  sorties(191) = ev.modes.FT1;
  sorties(192) = ev.modes.FT2;
  sorties(193) = ev.modes.FT3;
  storeF4(ev.resistance);
  return true;
}

// --- Simplified model: one T-stub of one or two rows ---------------------------------------

void simplifiedLength(Flange& f) {
  const double m = f.m, e = f.e, pi = f.pi;
  if (codes(3) == 1) {
    f.L = std::min({8 * m + 2.5 * e, 4 * pi * m, 4 * m + 1.25 * e + f.p[1]});
    sorties(2465) = 4 * pi * m;
    sorties(2466) = 8 * m + 2.5 * e;
    sorties(2467) = 4 * m + 1.25 * e + f.p[1];
  } else {
    f.L = std::min(4 * m + 1.25 * e, 2 * pi * m);
    sorties(2465) = 2 * pi * m;
    sorties(2466) = 4 * m + 1.25 * e;
  }
  sorties(2468) = f.L;
}

bool simplifiedResistance(const Flange& f, double z, std::int32_t& flag) {
  const double m = f.m, e = f.e, ew = f.ew, L = f.L, tol = crsss(1);
  const double ex = f.kind == Kind::Cleats ? (corn_s(2) - general(147)) / 2.0
                                           : (pdabout(2) - pdabout(7)) / 2.0;
  const double n = std::min({1.25 * m, e, ex});
  const double mpl = 0.25 * f.tfc * f.tfc * f.fyfc / gamma(1);
  const double Bt = sprint(43);
  const double sumBt = codes(3) == 1 ? 4 * Bt : 2 * Bt;
  double FT1 = 0, FT2 = 0, k = 1.0, change = 101.0, Fprev = 0.0;
  auto run = [&](double kk) {
    FT1 = kk * (8 * n - 2 * ew) * L * mpl / (2 * m * n - ew * (m + n));
    FT2 = (n * sumBt + kk * 2 * L * mpl) / (m + n);
    return std::min(FT1, FT2);
  };
  auto atYield = [&] { return std::fabs(contr(3) - f.fyfc) < tol; };
  for (int counter = 0; change > 1.0; ++counter) {
    double F = run(k);
    double fy = f.fyfc;
    std::int32_t component = kComponent;
    contraintesnormales(z, F, fy, component, flag);
    if (flag != 0) return false;
    if (atYield()) break;
    change = std::fabs(Fprev - F);
    Fprev = F;
    k = (k + 1.0) / 2.0;
    if (counter > 99) {
      protocol::lineA(kLevelWarning, kTextNoConvergence);
      protocol::lineI(kLevelWarning, kTextNoConvergence2, kComponent);
      break;
    }
  }
  if (atYield()) k = 0.5;
  const double F4 = run(k);
  sorties(2470) = mpl;
  sorties(2472) = contr(3);
  sorties(2473) = k;
  sorties(2474) = FT1;
  sorties(2475) = FT2;
  sorties(2476) = F4;
  sprint(25) = F4;
  ec3(386) = F4;
  return true;
}

}  // namespace

sections::WeldedColumnFlange weldedColumnFlangeOfPass() {
  const auto [bb2, tfb2, fyb2] = tensionFlange();
  // s = colonne(9), the root radius or the weld leg, as the rule takes a root radius.
  return sections::weldedColumnFlange({0.0, colonne(2), colonne(3), colonne(4), colonne(9), 0.0, false},
                                      general(95), bb2, tfb2, fyb2);
}

void comp4(double& z, std::int32_t& flag) {
  if (flag != 0) return;
  // These stiffener codes have a compression-zone stiffener that does not hold the
  // flange next to the bolt rows: it counts for the resistance only.
  const int code = codes(9);
  const bool restoreCompression =
      code == 15 || code == 20 || code == 21 || code == 22 || code == 25 || code == 26;
  if (restoreCompression) raid2(1) = 0;

  Flange f;
  geometry(f);
  const int model = param(5);
  const bool full = model == 1 || model == 3;
  const bool stiffnessStage = logique(23) == 1, resistanceStage = logique(24) == 1;

  if (full && f.kind == Kind::EndPlate) {
    const int list = general[gen::extraStiffeners];
    f.listed = list == 1 || list == 2;
    alphas(f);
    if (f.listed) {
      f.separated = true;
      listedSeparators(f);
      listedRowLengths(f);
    } else {
      rowLengths(f);
    }
    groupLengths(f);
  } else if (full && f.kind == Kind::Cleats) {
    const double m = f.m, e = f.e, e1c = f.e1c, pi = f.pi;
    f.cp[1] = std::min(2 * pi * m, pi * m + 2 * e1c);
    f.nc[1] = std::min(4 * m + 1.25 * e, 2 * m + 0.625 * e + e1c);
    mod_ruine(1) = f.cp[1];
    mod_ruine(2) = f.nc[1];
    f.L = std::min(f.cp[1], f.nc[1]);
    sorties(181) = f.L;
    sorties(241) = 4 * m + 1.25 * e;
    sorties(242) = 2 * m + 0.625 * e + e1c;
    sorties(243) = 2 * pi * m;
    sorties(244) = pi * m + 2 * e1c;
    sorties(245) = f.cp[1];
    sorties(255) = f.nc[1];
  } else if (model == 2) {
    simplifiedLength(f);
  }

  if (full && f.kind != Kind::Welded && !lengthsHaveMeaning(f, flag)) {
    if (restoreCompression) raid2(1) = 1;
    return;
  }

  if (stiffnessStage) {
    if (full && f.kind == Kind::EndPlate) {
      endPlateStiffness(f);
    } else if (full && f.kind == Kind::Cleats) {
      ec3(4) = k4of(f.L, f.tfc, f.m);
      sorties(195) = ec3(4);
    } else if (model == 2) {
      sprint(4) = k4of(f.L, f.tfc, f.m);
      sorties(2469) = sprint(4);
    }
    if (full) ecritureoutdes();
  }
  if (restoreCompression) raid2(1) = 1;
  f.compressionStiffener = raid2(1) == 1;

  if (resistanceStage) {
    bool ok = true;
    if (full) {
      if (f.kind == Kind::EndPlate)
        ok = endPlateResistance(f, z, flag);
      else if (f.kind == Kind::Cleats)
        ok = cleatResistance(f, z, flag);
      else
        weldedResistance(f);
      if (ok) ecritureoutdes();
    } else if (model == 2 && f.kind != Kind::Welded) {
      simplifiedResistance(f, z, flag);
    }
  }
}

}  // namespace zub::moment
