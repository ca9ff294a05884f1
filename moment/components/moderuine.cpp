// Equivalent T-stub in tension: design resistances of its three failure modes
// (EN 1993-1-8 table 6.2, ENV 1993-1-1 Annex J J.3.2.1).
//
//   Mpl,1,Rd = 0.25·Σleff,1·t²·fy/γM0      Mpl,2,Rd = 0.25·Σleff,2·t²·fy/γM0
//   Mbp,Rd   = 0.25·Σleff,1·tbp²·fy,bp/γM0 (backing plates)
//   mode 1:  FT,1,Rd = (4·k·Mpl,1,Rd [+ 2·Mbp,Rd]) / m
//            alternative: ((8n − 2ew)·k·Mpl,1,Rd [+ 4n·Mbp,Rd]) / (2mn − ew(m + n))
//   mode 2:  FT,2,Rd = (2·k·Mpl,2,Rd + 2·n·rows·Bt,Rd) / (m + n)
//   mode 3:  FT,3,Rd = 2·rows·Bt,Rd
// with k = 1, or 0.5 on the flange terms when the column flange's normal stress has
// reached yield; ew = dw/4 (a quarter of the across-points size without a washer).
// Units: N, mm, N/mm²; moments in N mm.
//
// The alternative mode-1 formula holds only while 2mn > ew(m + n); for a flange so narrow
// that the washer reaches past that, its denominator turns zero or negative and would
// give a negative resistance, so the standard formula, which needs no ew, is used there.
#include "components/moderuine.h"

#include "engine/records.h"

#include <algorithm>

namespace zub::moment {

double TStubModes::least() const { return std::min({FT1, FT2, FT3}); }

TStubModes tstubModes(const TStubData& T) {
  const double t = T.t, fy = T.fy, m = T.m, n = T.n, k = T.k, ew = T.ew;
  TStubModes r;
  r.Mpl1 = 0.25 * T.sumLeff1 * t * t * fy / T.gammaM0;
  r.Mpl2 = 0.25 * T.sumLeff2 * t * t * fy / T.gammaM0;
  r.Mbp = 0.25 * T.sumLeff1 * T.tbp * T.tbp * T.fybp / T.gammaM0;
  const double Mbp = T.backing ? r.Mbp : 0.0;

  const double denominatorAlt = 2.0 * m * n - ew * (m + n);
  if (T.alternative && denominatorAlt > 0.0)
    r.FT1 = ((8.0 * n - 2.0 * ew) * k * r.Mpl1 + 4.0 * n * Mbp) / denominatorAlt;
  else
    r.FT1 = (4.0 * k * r.Mpl1 + 2.0 * Mbp) / m;
  r.FT2 = (2.0 * k * r.Mpl2 + 2.0 * n * T.rows * T.BtRd) / (m + n);
  r.FT3 = 2.0 * T.rows * T.BtRd;
  return r;
}

void moderuine(int& component, double& Mpl1, double& Mpl2, double& Mbp) {
  TStubData T;
  T.sumLeff1 = mod_ruine(1);
  T.sumLeff2 = mod_ruine(2);
  T.t = mod_ruine(3);
  T.fy = mod_ruine(4);
  T.rows = mod_ruine(5);
  T.m = mod_ruine(9);
  T.n = mod_ruine(10);
  T.k = mod_ruine(11);
  const double dw = boulons(7), ap = boulons(6);
  T.ew = dw != 0.0 ? dw / 4.0 : ap / 4.0;
  T.gammaM0 = gamma(1);
  T.BtRd = sprint(43);
  T.backing = codes(7) != 0 && component != 5;
  T.tbp = general(98);
  T.fybp = general(99);
  T.alternative = logique(22) == 1;
  const TStubModes r = tstubModes(T);
  mod_ruine(6) = r.FT1;
  mod_ruine(7) = r.FT2;
  mod_ruine(8) = r.FT3;
  mod_ruine(12) = T.ew;
  Mpl1 = r.Mpl1;
  Mpl2 = r.Mpl2;
  Mbp = r.Mbp;
}

}  // namespace zub::moment
