// Failure modes of an equivalent T-stub in tension: the flange or plate yields (mode 1),
// the bolts fail with yielding of the flange (mode 2), the bolts fail (mode 3).
#pragma once

namespace zub::moment {

/// One T-stub as the failure modes see it (N, mm, N/mm²).
struct TStubData {
  double sumLeff1 = 0;  //!< Σleff,1, effective lengths for mode 1 [mm]
  double sumLeff2 = 0;  //!< Σleff,2, effective lengths for mode 2 [mm]
  double t = 0;         //!< t, thickness of the flange or plate in bending [mm]
  double fy = 0;        //!< f_y of that flange or plate [N/mm²]
  double rows = 0;      //!< bolt rows in the T-stub, two bolts a row [-]
  double m = 0;         //!< m, bolt axis to the plastic hinge at the web or weld [mm]
  double n = 0;         //!< n, bolt axis to the prying force [mm]
  double k = 1;         //!< factor on the flange's plastic moments [-]
  double ew = 0;        //!< e_w, a quarter of the washer (or across-points) diameter [mm]
  double gammaM0 = 1;   //!< γM0 [-]
  double BtRd = 0;      //!< B_t,Rd, tension resistance of one bolt [N]
  bool backing = false;      //!< backing plates take part
  double tbp = 0;            //!< t_bp, backing-plate thickness [mm]
  double fybp = 0;           //!< f_y,bp of the backing plates [N/mm²]
  bool alternative = false;  //!< the alternative mode-1 formula (with e_w)
};

/// Plastic moments and the resistances of the three modes.
struct TStubModes {
  double Mpl1 = 0;  //!< M_pl,1,Rd [N mm]
  double Mpl2 = 0;  //!< M_pl,2,Rd [N mm]
  double Mbp = 0;   //!< M_bp,Rd, backing plates [N mm]
  double FT1 = 0;   //!< F_T,1,Rd [N]
  double FT2 = 0;   //!< F_T,2,Rd [N]
  double FT3 = 0;   //!< F_T,3,Rd [N]
  double least() const;
};

TStubModes tstubModes(const TStubData& T);

/// The T-stub of the working record mod_ruine: reads Σleff,1, Σleff,2, t, fy, rows, m, n
/// and k there, writes F_T,1..3,Rd and e_w back; component 4 is the column flange (with
/// backing plates when the joint has them), 5 the end plate (never with them).
void moderuine(int& component, double& Mpl1, double& Mpl2, double& Mbp);

}  // namespace zub::moment
