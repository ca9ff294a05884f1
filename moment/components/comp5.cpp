// End plate in bending, component 5: equivalent T-stubs of every bolt row alone and of
// every group of adjacent rows (ENV 1993-1-1 Annex J, table J.8, figs. J.27 and J.28).
//
// Geometry [mm]:
//   z1  = h − tf/2 + ep − ex   (with a haunch h + hh − tfh/(2 cos θ) + ep − ex)
//   m   = (w − tw)/2 − 0.8·√2·aw          mx  = ep − ex − 0.8·√2·at
//   m2  = ex + p1 − ep − tf2 − 0.8·√2·at   (flush: ex − ep − tf2 − 0.8·√2·at)
//   m2c = h + ep − ex − (p1 + … + p(kc−1)) − tf − 0.8·√2·ac
//   ec  = (bc − bp)/2 + e with a column, else e        ew = dw/4
//   α2 = α(m/(m + e), m2/(m + e)),  αc = α(m/(m + e), m2c/(m + e))
// Extension row of an extended plate:
//   leff,cp = min(2π·mx, π·mx + w, π·mx + 2e)
//   leff,nc = min(4mx + 1.25ex, e + 2mx + 0.625ex, 0.5bp, 0.5w + 2mx + 0.625ex)
// Rows below the tension flange: leff,cp = 2π·m; leff,nc = α2·m (first row), αc·m (row
//   next to the compression flange), else 4m + 1.25e.
// Groups i..j (S = p(i) + … + p(j−1)): ΣA = 2π·m + 2S, ΣB = S + T(i) + T(j), an end term T
//   being α·m − (2m + 0.625e) next to a flange or stiffener, else 2m + 0.625e.
// Stiffness:   k5 = 0.85·leff·tp³/m³ [mm], leff the least of the row's lengths alone and
//   of what it contributes to a group with its neighbours.
// Resistance:  T-stub modes with tp, fy,p; n = min(1.25m, e, ec) [N].
//
// A distance m (or mx, ms) that leaves no plate between the bolt and the weld toe would
// give lengths, stiffnesses and resistances of no meaning: the joint is refused with a
// protocol line and its value, and the call fails.
//
// The rows next to the flanges (kf below the tension flange, kc above the compression
// flange) are held to the hole's own limit: its centre lies c ≥ a·√2 + d0/2 from the
// flange's face (common/flangeweldrows.h, the reader's rule too). m2 > 0 alone
// (c > 0.8·a·√2) would still take a hole whose edge lies in the weld, or in the flange
// itself, a bolt that cannot be put in; the limit keeps m2 ≥ d0/2 + 0.2·a·√2 > 0. The
// throat is the one of the pass (a designed throat is known only here), so the check
// sits where m2 is formed. The program's form asks more beside the flanges (the
// washer's diameter in place of d0), so a row it accepts with the throat given is one
// this calculates.
#include "components/alf.h"
#include "components/moderuine.h"
#include "engine/checkbounds.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "engine/stifflists.h"

#include "common/flangeweldrows.h"
#include "common/momentfile.h"
#include "common/momentgeometry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zub::moment {
namespace {

constexpr int kRows = 19;  // rows of the tables; a joint has at most 10 bolt rows
constexpr int kComponent = 5;
constexpr int kTextBadM = 736;       // a distance m not positive
constexpr int kTextBadMValue = 737;  // ... its value

// Everything the steps of one call share.
struct Plate {
  double pi = 3.1415927;
  double h = 0, tf = 0, tf2 = 0, tw = 0, ac = 0, at = 0, aw = 0;  // beam and welds [mm]
  double bp = 0, e = 0, w = 0, ep = 0, ex = 0, tp = 0, fyp = 0;  // plate [mm, N/mm²]
  double p[kRows + 1] = {};  // p(i), pitch between rows i and i + 1 [mm]
  double z1 = 0, ec = 0, m = 0, mx = 0, m2 = 0, m2c = 0, ms = 0, n = 0, ew = 0;  // [mm]
  double lambda1 = 0, alpha2 = 0, alphac = 0, alphax = 0, alphas = 0;
  bool extended = false, column = false, extensionStiffener = false, stiffenedWeb = false;
  int kf = 1, kc = 0, nr = 0;
  // The extension row with its stiffener: two T-stubs.
  double cpx = 0, ncx = 0, cps = 0, ncs = 0;
  // Beam-web stiffener fields: B(0..ns), lever arms Z(1..ns), alphas of each field.
  int ns = 0;
  int B[kRows + 1] = {};
  double Z[kRows + 1] = {};
  double alphaTop[kRows + 1] = {}, alphaBot[kRows + 1] = {}, alphal = 0;
  int fieldOf[kRows + 2] = {};  // field of row r, ns + 1 below the last stiffener, 0 above
};

double& cp(int r) { return leffec(723 + r); }
double& nc(int r) { return leffec(742 + r); }
double& groupA(int i, int j) { return leffec(i + 19 * (j - 1)); }
double& groupB(int i, int j) { return leffec(361 + i + 19 * (j - 1)); }

// Place of group (i, j) in the report: (1,2), (1,3), …, (1,10), (2,3), …, (9,10).
int groupNumber(int i, int j) { return 10 * (i - 1) - i * (i - 1) / 2 + (j - i); }

double callAlf(double lambda1, double lambda2) {
  double alpha = 0.0;
  alf(lambda1, lambda2, alpha);
  return alpha;
}

// Depth of row r below the plate's top [mm].
double depthBelowTop(const Plate& P, int r) {
  double y = P.ex;
  for (int k = 1; k < r; ++k) y += P.p[k];
  return y;
}

double leverArm(const Plate& P, int r) {
  double z = P.z1;
  for (int k = 1; k < r; ++k) z -= P.p[k];
  return z;
}

// --- Geometry -----------------------------------------------------------------------

void geometry(Plate& P) {
  const double weld = 0.8 * std::sqrt(2.0);
  P.pi = param.pi;
  P.h = poutre(1);
  P.tf = poutre(6);
  P.tf2 = poutre(7);
  P.tw = poutre(8);
  P.ac = soudure(2);
  P.at = soudure(3);
  P.aw = soudure(4);
  P.bp = pdabout(2);
  P.e = pdabout(6);
  P.w = pdabout(7);
  P.ep = pdabout(8);
  P.tp = pdabout(3);
  P.fyp = pdabout(4);
  P.ex = general(102);
  for (int i = 1; i <= 9; ++i) P.p[i] = general(102 + i);
  P.extended = codes(3) == 1;
  P.column = codes(2) != 0;
  P.extensionStiffener = P.extended && general[gen::rowVariant] == 1;
  P.stiffenedWeb = general[gen::extraStiffeners] >= 2;
  P.kf = P.extended ? 2 : 1;
  P.kc = std::clamp<int>(param(2), 0, 10);
  P.nr = std::clamp<int>(param(3), 0, 10);

  P.z1 = firstRowLever();
  P.ec = P.column ? (colonne(2) - P.bp) / 2.0 + P.e : P.e;
  P.m = (P.w - P.tw) / 2.0 - weld * P.aw;
  P.mx = P.ep - P.ex - weld * P.at;
  P.m2 = P.extended ? P.ex + P.p[1] - P.ep - P.tf2 - weld * P.at
                    : P.ex - P.ep - P.tf2 - weld * P.at;
  double above = 0.0;
  for (int k = 1; k < P.kc; ++k) above += P.p[k];
  P.m2c = P.h + P.ep - P.ex - above - P.tf - weld * P.ac;
  P.ms = (P.w - epst(1)) / 2.0 - weld * epst(3);
  if (P.extended)
    P.n = std::min(1.25 * P.mx, P.ex);
  else
    P.n = P.column ? std::min({1.25 * P.m, P.e, P.ec}) : std::min(1.25 * P.m, P.e);
  const double dw = boulons(7) != 0.0 ? boulons(7) : boulons(6);
  P.ew = dw / 4.0;
  mod_ruine(12) = P.ew;

  const double me = P.m + P.e;
  P.lambda1 = P.m / me;
  P.alpha2 = callAlf(P.lambda1, P.m2 / me);
  P.alphac = callAlf(P.lambda1, P.m2c / me);
  if (P.extensionStiffener) {
    P.alphax = callAlf(P.mx / (P.mx + P.ex), P.ms / (P.mx + P.ex));
    P.alphas = callAlf(P.ms / (P.ms + P.e), P.mx / (P.ms + P.e));
  }

  sorties(13) = P.ec;
  sorties(14) = P.m;
  sorties(15) = P.ex;
  sorties(16) = P.mx;
  if (P.extended) sorties(2481) = P.mx;
  sorties(2482) = P.m;
  sorties(2483) = P.m2;
  sorties(2484) = P.n;
  sorties(2485) = P.ew;
  sorties(2499) = general(122);
  const double values2[] = {P.m, P.m2, P.lambda1, P.m2 / me, P.alpha2};
  const double valuesc[] = {P.m, P.m2c, P.lambda1, P.m2c / me, P.alphac};
  for (int k = 0; k < 5; ++k) {
    sorties(136 + k) = values2[k];
    sorties(141 + k) = valuesc[k];
  }
  sorties(2486) = P.lambda1;
  sorties(2487) = P.m2 / me;
  sorties(2488) = P.alpha2;
  if (P.extensionStiffener) {
    const double v[] = {P.mx,     P.ms,           P.mx / (P.mx + P.ex), P.ms / (P.mx + P.ex),
                        P.alphax, P.ms / (P.ms + P.e), P.mx / (P.ms + P.e), P.alphas};
    for (int k = 0; k < 8; ++k) sorties(146 + k) = v[k];
  }
}

// --- The extension row of an extended plate -------------------------------------------

void extensionRow(Plate& P) {
  const double mx = P.mx, ex = P.ex, e = P.e, w = P.w, bp = P.bp, pi = P.pi;
  if (!P.extensionStiffener) {
    const double v[] = {4 * mx + 1.25 * ex, e + 2 * mx + 0.625 * ex, 0.5 * bp,
                        0.5 * w + 2 * mx + 0.625 * ex, 2 * pi * mx, pi * mx + w, pi * mx + 2 * e};
    cp(1) = std::min({v[4], v[5], v[6]});
    nc(1) = std::min({v[0], v[1], v[2], v[3]});
    for (int k = 0; k < 7; ++k) sorties(1021 + k) = v[k];
  } else {
    const double ms = P.ms, ax = P.alphax, as = P.alphas;
    const double v[] = {ax * mx,     e + ax * mx - (2 * mx + 0.625 * ex),
                        as * ms,     ex + as * ms - (2 * ms + 0.625 * e),
                        2 * pi * mx, pi * mx + 2 * e,
                        2 * pi * ms, pi * ms + 2 * ex};
    P.cpx = std::min(v[4], v[5]);
    P.ncx = std::min(v[0], v[1]);
    P.cps = std::min(v[6], v[7]);
    P.ncs = std::min(v[2], v[3]);
    // The row's own lengths stand for the weaker of its two T-stubs.
    cp(1) = std::min(P.cpx, P.cps);
    nc(1) = std::min(P.ncx, P.ncs);
    for (int k = 0; k < 8; ++k) sorties(1021 + k) = v[k];
    sorties(1690) = P.cpx;
    sorties(1691) = P.ncx;
    sorties(1692) = P.cps;
    sorties(1693) = P.ncs;
  }
  sorties(1029) = cp(1);
  sorties(1039) = nc(1);
}

// --- Rows below the tension flange and their groups --------------------------------------

void clearGroups(const Plate& P) {
  for (int i = 1; i <= std::max(P.nr - 1, 0); ++i)
    for (int j = 1; j <= P.nr; ++j) groupA(i, j) = groupB(i, j) = 0.0;
}

// One group i..j with the end terms of its first and last row.
void group(const Plate& P, int i, int j, double alphaFirst, double alphaLast) {
  const double m = P.m, endRow = 2 * m + 0.625 * P.e;
  double S = 0.0;
  for (int k = i; k < j; ++k) S += P.p[k];
  const double Ti = alphaFirst > 0 ? alphaFirst * m - endRow : endRow;
  const double Tj = alphaLast > 0 ? alphaLast * m - endRow : endRow;
  groupA(i, j) = 2 * P.pi * m + 2 * S;
  groupB(i, j) = S + Ti + Tj;
}

void plainWeb(const Plate& P) {
  const double m = P.m, inner = 4 * m + 1.25 * P.e;
  for (int r = P.kf; r <= P.nr; ++r) {
    cp(r) = 2 * P.pi * m;
    if (r == P.kf)
      nc(r) = P.alpha2 * m;
    else
      nc(r) = r == P.kc ? P.alphac * m : inner;
  }
  clearGroups(P);
  for (int i = P.kf; i <= P.nr - 1; ++i)
    for (int j = i + 1; j <= P.nr; ++j)
      group(P, i, j, i == P.kf ? P.alpha2 : 0.0, j == P.kc ? P.alphac : 0.0);
}

// Beam-web stiffeners divide the rows below the flange into fields; rows group only
// inside a field or below the last stiffener.
void stiffenedWeb(Plate& P) {
  const double m = P.m, e = P.e, me = m + e, inner = 4 * m + 1.25 * e;
  const double toe = ist_b(1) / 2.0 + 0.8 * std::sqrt(2.0) * ist_b(2);
  P.ns = std::clamp<int>(ist_b[istpos::count], 0, 9);
  P.B[0] = P.kf - 1;
  P.Z[1] = ist_b(3);
  for (int k = 1; k <= P.ns; ++k) {
    P.B[k] = std::clamp<int>(ist_b[istpos::rowCounts + k - 1], P.B[k - 1], kRows);
    if (k > 1) P.Z[k] = P.Z[k - 1] - ist_b(2 + k);
  }
  const int last = P.B[P.ns];
  for (int r = 1; r <= kRows; ++r) P.fieldOf[r] = 0;
  for (int f = 1; f <= P.ns; ++f) {
    const int first = P.B[f - 1] + 1, lastRow = P.B[f];
    if (lastRow < first) continue;
    for (int r = first; r <= lastRow; ++r) P.fieldOf[r] = f;
    const double dtop = P.Z[f > 1 ? f - 1 : 1] - leverArm(P, first) - toe;
    P.alphaTop[f] = P.B[f - 1] == P.B[0] ? P.alpha2 : callAlf(m / me, dtop / me);
    P.alphaBot[f] = callAlf(m / me, (leverArm(P, lastRow) - P.Z[f] - toe) / me);
  }
  if (P.ns >= 1) P.alphal = callAlf(m / me, (P.Z[P.ns] - leverArm(P, last + 1) - toe) / me);

  for (int r = P.kf; r <= P.nr; ++r) {
    cp(r) = 2 * P.pi * m;
    const int f = P.fieldOf[r];
    if (f > 0) {
      const bool top = r == P.B[f - 1] + 1, bottom = r == P.B[f];
      if (top && bottom)
        nc(r) = (P.alphaTop[f] + P.alphaBot[f]) * m - inner;
      else
        nc(r) = top ? P.alphaTop[f] * m : bottom ? P.alphaBot[f] * m : inner;
    } else if (r == last + 1) {
      nc(r) = r == P.kc ? (P.alphal + P.alphac) * m - inner : P.alphal * m;
    } else {
      nc(r) = r == P.kc ? P.alphac * m : inner;
    }
  }
  clearGroups(P);
  for (int f = 1; f <= P.ns; ++f) {
    const int first = P.B[f - 1] + 1, L = std::min(P.B[f], P.nr);
    for (int i = first; i <= L - 1; ++i)
      for (int j = i + 1; j <= L; ++j)
        group(P, i, j, i == first ? P.alphaTop[f] : 0.0, j == P.B[f] ? P.alphaBot[f] : 0.0);
  }
  for (int i = last + 1; i <= P.nr - 1; ++i)
    for (int j = i + 1; j <= P.nr; ++j)
      group(P, i, j, i == last + 1 ? P.alphal : 0.0, j == P.kc ? P.alphac : 0.0);
}

void reportLengths(const Plate& P) {
  if (P.stiffenedWeb) return;
  for (int r = P.kf; r <= std::min(P.nr, 10); ++r) {
    sorties(1028 + r) = cp(r);
    sorties(1038 + r) = nc(r);
  }
  for (int i = 1; i <= std::min(P.nr, 10); ++i)
    for (int j = i + 1; j <= std::min(P.nr, 10); ++j) {
      const int t = groupNumber(i, j);
      sorties(1080 + t) = i >= P.kf ? groupA(i, j) : 0.0;
      sorties(1140 + t) = i >= P.kf ? groupB(i, j) : 0.0;
    }
}

// --- Refusal of distances without meaning -------------------------------------------------

// The records that the end plate's T-stubs and the rows beside the flanges are drawn
// from: the beam and its welds, the plate, its rows and bolts.
constexpr int kPlateInputs[] = {20, 22, 205, 23, 49, 50, 52, 55, 57, 58, 59, 60, 61, 62,
                                63, 64, 65, 66, 120, 209, 121, 132, 175, 176};

bool refuse(double value, std::int32_t& flag) {
  protocol::lineA(kLevelError, kTextBadM);
  protocol::lineG(kLevelError, kTextBadMValue, value);
  lineInputs(kPlateInputs);
  flag = 1;
  return false;
}

// The rows down the plate as this pass places them.
flangerows::PlateRows rowsOf(const Plate& P) {
  flangerows::PlateRows rows{pdabout(1), {}};
  const int n = std::clamp<int>(general[gen::boltRows], 0, 10);
  for (int k = 1; k <= n; ++k) rows.depths.push_back(depthBelowTop(P, k));
  return rows;
}

// A row of this pass whose hole reaches into the weld of the flange beside it, refused in
// the terms of the data file as given: the negative moment's pass works on the joint
// turned upside down (common/flangeweldrows.h).
bool refuseHoleInWeld(const Plate& P, flangerows::RowInWeld row, std::int32_t& flag) {
  if (general[gen::momentSign] == 2) row = flangerows::turnedBack(row, rowsOf(P));
  lineFault(momentfile::holeInWeldFault(row));
  lineInputs(kPlateInputs);
  flag = 1;
  return false;
}

bool distancesHaveMeaning(const Plate& P, std::int32_t& flag) {
  if (P.nr >= P.kf && !(P.m > 0.0)) return refuse(P.m, flag);
  if (P.extended && P.nr >= 1 && !(P.mx > 0.0)) return refuse(P.mx, flag);
  if (P.extensionStiffener && P.nr >= 1 && !(P.ms > 0.0)) return refuse(P.ms, flag);
  // Rows kf and kc within the beam's depth (kc counts the rows above its lower edge):
  // kf below the tension flange's face (c = m2 + 0.8·√2·at), kc above the compression
  // flange's face (c = m2c + 0.8·√2·ac).
  if (P.kc >= P.kf) {
    const flangerows::PlateRows rows = rowsOf(P);
    const double d0 = boulons(2);
    const flangerows::Flange tension{P.ep + P.tf2, true, true, P.at};
    const flangerows::Flange compression{P.h + P.ep - P.tf, false, false, P.ac};
    if (const auto row = flangerows::rowInWeld(rows, P.kf, tension, d0)) return refuseHoleInWeld(P, *row, flag);
    if (const auto row = flangerows::rowInWeld(rows, P.kc, compression, d0)) return refuseHoleInWeld(P, *row, flag);
  }
  return true;
}

// --- Stiffness coefficients ---------------------------------------------------------------

double k5of(double leff, double tp, double m) { return 0.85 * leff * tp * tp * tp / (m * m * m); }

// leff of row r: its own lengths and, by its position, what it gives a group with the
// row below (pitch p(r)) and with the row above (p(r − 1)).
struct Neighbours {
  bool below = false, above = false;
  double alphaBelowEnd = 0;  // alpha of the row as the first row of a group (0: none)
  double alphaAboveEnd = 0;  // alpha of the row as the last row of a group (0: none)
};

double stiffnessLength(const Plate& P, int r, const Neighbours& nb) {
  const double m = P.m, pi = P.pi, endRow = 2 * m + 0.625 * P.e;
  double leff = std::min(cp(r), nc(r));
  auto end = [&](double alpha) { return alpha > 0 ? alpha * m - endRow : endRow; };
  if (nb.below) leff = std::min({leff, pi * m + P.p[r], 0.5 * P.p[r] + end(nb.alphaBelowEnd)});
  if (nb.above)
    leff = std::min({leff, pi * m + P.p[r - 1], 0.5 * P.p[r - 1] + end(nb.alphaAboveEnd)});
  if (nb.below && nb.above) leff = std::min(leff, (P.p[r - 1] + P.p[r]) / 2);
  return leff;
}

Neighbours plainNeighbours(const Plate& P, int r) {
  Neighbours nb;
  if (r == P.kf) {
    nb.below = r < P.nr;  // a row with no row below in use keeps its own lengths
    nb.alphaBelowEnd = P.alpha2;
  } else if (r < P.nr) {
    nb.below = nb.above = true;
  } else if (r == P.kc) {
    nb.above = true;
    nb.alphaAboveEnd = P.alphac;
  }
  return nb;
}

Neighbours stiffenedNeighbours(const Plate& P, int r) {
  Neighbours nb;
  const int f = P.fieldOf[r];
  const int last = P.B[P.ns];
  if (f > 0) {
    const int first = P.B[f - 1] + 1, lastRow = std::min(P.B[f], P.nr);
    if (first == lastRow) return nb;
    if (r == first) {
      nb.below = true;
      nb.alphaBelowEnd = P.alphaTop[f];
    } else if (r == lastRow) {
      nb.above = true;
      nb.alphaAboveEnd = r == P.B[f] ? P.alphaBot[f] : 0.0;
    } else {
      nb.below = nb.above = true;
    }
  } else if (r == last + 1) {
    if (r != P.kc && r < P.nr) {
      nb.below = true;
      nb.alphaBelowEnd = P.alphal;
    }
  } else if (r < P.nr) {
    nb.below = nb.above = true;
  } else {
    nb.above = true;
    nb.alphaAboveEnd = r == P.kc ? P.alphac : 0.0;
  }
  return nb;
}

void stiffness(const Plate& P) {
  const double tp = P.tp;
  if (P.extended && P.nr >= 1) {
    double leff = std::min(cp(1), nc(1)), k = k5of(leff, tp, P.mx);
    if (P.extensionStiffener) {
      const double kx = k5of(std::min(P.cpx, P.ncx), tp, P.mx);
      const double ks = k5of(std::min(P.cps, P.ncs), tp, P.ms);
      k = std::min(kx, ks);
      leff = ks <= kx ? std::min(P.cps, P.ncs) : std::min(P.cpx, P.ncx);
    }
    biece(39) = k;
    sorties(1049) = leff;
    sorties(1059) = k;
  }
  for (int r = P.kf; r <= P.nr; ++r) {
    const Neighbours nb = P.stiffenedWeb ? stiffenedNeighbours(P, r) : plainNeighbours(P, r);
    const double leff = stiffnessLength(P, r, nb);
    const double k = k5of(leff, tp, P.m);
    biece(38 + r) = k;
    if (r <= 10) {
      sorties(1048 + r) = leff;
      sorties(1058 + r) = k;
    }
  }
  ec3(5) = biece(39);
  ecritureoutdes();
}

// --- Resistances ----------------------------------------------------------------------------

struct Stub {
  double leff1 = 0, leff2 = 0, m = 0, n = 0, rows = 1;
};

struct Evaluation {
  TStubModes modes;
  double FRd = 0;
  double governing = 0;  // effective length of the governing mode [mm]
};

Evaluation evaluate(const Plate& P, const Stub& st) {
  mod_ruine(1) = st.leff1;
  mod_ruine(2) = st.leff2;
  mod_ruine(3) = P.tp;
  mod_ruine(4) = P.fyp;
  mod_ruine(5) = st.rows;
  mod_ruine(9) = st.m;
  mod_ruine(10) = st.n;
  mod_ruine(11) = 1.0;
  int component = kComponent;
  Evaluation ev;
  moderuine(component, ev.modes.Mpl1, ev.modes.Mpl2, ev.modes.Mbp);
  ev.modes.FT1 = mod_ruine(6);
  ev.modes.FT2 = mod_ruine(7);
  ev.modes.FT3 = mod_ruine(8);
  ev.FRd = std::min(std::min(ev.modes.FT1, ev.modes.FT2), ev.modes.FT3);
  ev.governing = std::fabs(ev.FRd - ev.modes.FT1) < crsss(1) ? st.leff1 : st.leff2;
  return ev;
}

void report(int first, const Evaluation& ev) {
  sorties(first) = ev.modes.Mpl1;
  sorties(first + 60) = ev.modes.Mpl2;
  sorties(first + 120) = ev.modes.FT1;
  sorties(first + 180) = ev.modes.FT2;
}

void resistance(const Plate& P) {
  const double n = P.column ? std::min({1.25 * P.m, P.e, P.ec}) : std::min(1.25 * P.m, P.e);
  if (P.extended && P.nr >= 1) {
    const double nx = std::min(1.25 * P.mx, P.ex);
    if (!P.extensionStiffener) {
      const Evaluation ev = evaluate(P, {std::min(cp(1), nc(1)), nc(1), P.mx, nx, 1});
      general.plateres(1, 0) = ev.FRd;
      sorties(961) = ev.FRd;
      report(1201, ev);
    } else {
      const double ns = P.column ? std::min({1.25 * P.ms, P.e, P.ec}) : std::min(1.25 * P.ms, P.e);
      const Evaluation x = evaluate(P, {std::min(P.cpx, P.ncx), P.ncx, P.mx, nx, 1});
      const Evaluation s = evaluate(P, {std::min(P.cps, P.ncs), P.ncs, P.ms, ns, 1});
      const double vx[] = {x.modes.Mpl1, x.modes.Mpl2, x.modes.FT1, x.modes.FT2};
      const double vs[] = {s.modes.Mpl1, s.modes.Mpl2, s.modes.FT1, s.modes.FT2};
      for (int k = 0; k < 4; ++k) {
        sorties(1694 + k) = vx[k];
        sorties(1698 + k) = vs[k];
      }
      general.plateres(1, 0) = std::min(x.FRd, s.FRd);
    }
  }
  double FT3 = 0.0;
  for (int r = P.kf; r <= P.nr; ++r) {
    const Evaluation ev = evaluate(P, {std::min(cp(r), nc(r)), nc(r), P.m, n, 1});
    general.plateres(r, 0) = ev.FRd;
    general.tstubleff(r, 0) = ev.governing;
    FT3 = ev.modes.FT3;
    if (r <= 10) {
      sorties(960 + r) = ev.FRd;
      report(1200 + r, ev);
    }
  }
  if (P.nr >= P.kf) sorties(12) = FT3;
  for (int r = 1; r <= P.nr; ++r) zut(kComponent, r, 1) = general.plateres(r, 0);

  for (int i = 1; i <= P.nr; ++i)
    for (int j = 1; j <= P.nr; ++j) general.plateres(i, j) = 0.0;
  for (int i = P.kf; i <= P.nr - 1; ++i)
    for (int j = i + 1; j <= P.nr; ++j) {
      const Stub st{std::min(groupA(i, j), groupB(i, j)), groupB(i, j), P.m, n,
                    static_cast<double>(j - i + 1)};
      const Evaluation ev = evaluate(P, st);
      general.plateres(i, j) = ev.FRd;
      general.tstubleff(i, j) = ev.governing;
      if (j <= 10) {
        const int t = groupNumber(i, j);
        sorties(970 + t) = ev.FRd;
        report(1210 + t, ev);
      }
    }
  // A group that does not form (across a stiffener, or with the extension row) never
  // governs.
  for (int i = 1; i <= P.nr; ++i)
    for (int j = 1; j <= P.nr; ++j)
      if (general.plateres(i, j) == 0.0) general.plateres(i, j) = kNoLimit;
  for (int i = 1; i <= P.nr; ++i)
    for (int j = 1; j <= P.nr; ++j) zut(kComponent, i, j + 1) = general.plateres(i, j);
  ecritureoutdes();
}

}  // namespace

void comp5(std::int32_t& flag) {
  const int model = param(5);
  if (model != 1 && model != 3) return;
  Plate P;
  geometry(P);
  if (P.extended && P.nr >= 1) extensionRow(P);
  if (P.stiffenedWeb)
    stiffenedWeb(P);
  else
    plainWeb(P);
  reportLengths(P);
  if (!distancesHaveMeaning(P, flag)) return;
  if (logique(23) == 1) stiffness(P);
  if (logique(24) == 1) resistance(P);
}

}  // namespace zub::moment
