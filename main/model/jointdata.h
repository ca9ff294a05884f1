// One joint: one record of the joint table. Its codes, design forces, weld data, the
// data of its backing plates, web plates and stiffeners, and the components it owns.
// Lengths in mm, forces in kN, moments in kNm, angles in degrees.
#pragma once

#include "jointcomponent.h"

#include <array>
#include <memory>
#include <string>

class TCleat;
class THaunch;
class TMember;
class TMetal;
class TPlate;
class TTable;

/// The supporting member of configuration `cfg` is a beam (a beam framing into a main
/// beam's web, configurations 6 and 7): the pages and the check call it the main beam.
inline bool SupportIsBeam(int cfg) { return cfg == 6 || cfg == 7; }

class TJointData : public TJointComponent {
public:
    /// Bits of `WeldFlags`.
    enum : int { WeldUFl = 4, WeldWeb = 8, WeldLFl = 16 };

    TJointData();
    ~TJointData() override;

    bool Modified = false;    //!< changed since the last load or save
    bool AlterTStub = false;  //!< alternative T-stub option of the moment calculation
    int Framing = 0;          //!< 1 simple joint, 2 moment joint, 0 not set
    int Cod_Cfg = 0;          //!< configuration 1..7, 0 not set
    int Cod_Conn = 0;         //!< connection 1, 2, 3, 11, 12, 13, 0 not set
    // Forces of beam 2 as stored; read them through GetMb2 ... GetNb2neg.
    double Mb2 = 0, Mb2neg = 0, Vb2 = 0, Vb2neg = 0, Nb2 = 0, Nb2neg = 0;
    bool Loaded = false;      //!< the last joint read found an open table
    std::string Joint_Nam;    //!< joint name
    std::string Joint_ID;     //!< joint identifier
    int Cod_w = 0;            //!< 1 when the connection has welds
    int Cod_bp = 0;           //!< backing plates
    int Cod_wp = 0;           //!< supplementary web plates
    int Cod_s = 0;            //!< stiffeners; 12, 13, 14 with their own length l_s
    int Cod_bt = 0;           //!< bolts in tension
    int Cod_forces = 0;       //!< given forces (2 or 0)
    int Cod_hb = 0;           //!< haunches
    int Braced = 0;           //!< frame bracing 1 or 2, 0 not set
    int DesignProc = 0;       //!< design procedure 1..3
    int MomentSign = 0;       //!< 1 positive, 2 negative, 3 both, 4 moment-axial interaction
    bool CompareTst = false;  //!< compare with test curves
    bool IsStrucInt = false;  //!< BS 5950 structural-integrity (tying) check requested
    double F_Tie = 0.0;       //!< F_tie, tying force [kN]
    double Mb1 = 0, Vb1 = 0, Nb1 = 0;  //!< forces of beam 1, the supported member [kNm, kN]
    double Mc2 = 0, Vc2 = 0, Nc2 = 0;  //!< forces of the column above the node [kNm, kN]
    double Mb1neg = 0, Vb1neg = 0, Nb1neg = 0, Mc2neg = 0, Vc2neg = 0, Nc2neg = 0;
    double VB1 = 0.0;         //!< V_1, shear of a simple joint on side 1 [kN]
    double VB2 = 0.0;         //!< V_2, shear of a simple joint on side 2 [kN]
    double Alpha_BS = 0.0;    //!< BS 5950 factor of the simple-joint check (1.0 by default)
    double Beta_BS = 0.0;     //!< BS 5950 factor of the simple-joint check (1.0 by default)
    int IfConfig = 0;         //!< configuration number of the last interface-file entry
    bool IfDoubleSided = false;  //!< that number was negative
    int IfColumnEnd = 0;      //!< 0 continuous supporting member, 1 end of column
    std::unique_ptr<TMember> b;   //!< supported member (beam)
    std::unique_ptr<TMember> c;   //!< supporting member (column or main beam)
    std::unique_ptr<TPlate> ep;   //!< end or header plate
    std::unique_ptr<TPlate> fp;   //!< fin plate
    std::unique_ptr<TCleat> cl1;  //!< flange cleats
    std::unique_ptr<TCleat> cl2;  //!< web cleats
    int WeldFlags = 0;        //!< WeldUFl + WeldWeb + WeldLFl
    bool WeldOptim = false;   //!< the weld throats are optimised by the calculation
    std::string AfCaption, AwCaption;
    bool flag_bp = false;     //!< backing plates present
    std::string BpCaption;
    std::unique_ptr<TMetal> MatBp;
    double t_bp = 0, h_bp = 0, b_bp = 0, e1_bp = 0, e2_bp = 0;  //!< backing plates [mm]
    bool flag_wp = false;     //!< supplementary web plates present
    std::string WpCaption;
    std::unique_ptr<TMetal> MatWp;
    double t_wp = 0, b_wp = 0, h_wp = 0, e_wp = 0, a_wp = 0;  //!< web plates [mm]
    std::unique_ptr<TMetal> MatSt;
    bool flag_st = false;     //!< column web stiffeners present
    std::string StCaption;
    double d_s = 0, b_s = 0, a_s = 0, t_s = 0, l_s = 0;  //!< stiffeners [mm]
    std::unique_ptr<THaunch> hb;
    std::string HbCaption;
    /// Throats for the drawing: web throat of ep, 5.0, flange throat of ep, web throat.
    std::array<double, 4> WeldThroats{};

    void SetFraming(int value);
    void SetCodCfg(int value);
    void SetAlterTStub(bool value);
    void SetCodConn(int value);
    // Beam 2: stored unless the joint is a beam splice; no mark, no event.
    void SetMb2(double value);
    void SetVb2(double value);
    void SetNb2(double value);
    void SetMb2neg(double value);
    void SetVb2neg(double value);
    void SetNb2neg(double value);

    bool HasWelds() const;

    // Forces derived by the equilibrium of the node.
    double GetMc1() const;
    double GetVc1() const;
    double GetNc1() const;
    double GetMb2() const;
    double GetVb2() const;
    double GetNb2() const;
    double GetMc1neg() const;
    double GetVc1neg() const;
    double GetNc1neg() const;
    double GetMb2neg() const;
    double GetVb2neg() const;
    double GetNb2neg() const;

    /// The joint's own part of reading the current record.
    void LoadFromTable(TTable& table);
    /// Writes the joint and its components into the record being edited.
    void SaveToTable(TTable& table);
    /// Writes the columns that the input form owns: moment sign, weld optimisation, the
    /// backing-plate, web-plate and stiffener values and flags, the component codes and
    /// the beam's length.
    void SaveInputColumns(TTable& table) const;
    /// Reads the backing-plate, web-plate and stiffener flags and sizes and the component
    /// codes of those columns back from the current record.
    void LoadPartColumns(TTable& table);

    /// Builds the weld, haunch, stiffener, web-plate and backing-plate captions.
    void BuildCaptions();

    bool ReadInterface(const zub::IniFile& ini, const std::string& section) override;
    /// Imports the joints of a simple interface file and writes the joint into the
    /// current record of the data module's joint table, put into edit mode (the caller
    /// posts); see the free function below.
    bool ImportSimpleInterfaceFile(const std::string& fileName);
    bool Check(TCheckData& data) override;
    void Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data) override;

private:
    struct Forces {
        double Mb1, Vb1, Nb1, Mc2, Vc2, Nc2, Mb2, Vb2, Nb2;
    };
    Forces positive() const;
    Forces negative() const;
    double mb2(const Forces& f) const;
    double vb2(const Forces& f) const;
    double nb2(const Forces& f) const;
    double mc1(const Forces& f) const;
    double vc1(const Forces& f) const;
    double nc1(const Forces& f) const;
    void changed();
    void setBeam2(double& stored, double value);
};

/// Imports the joints of a simple interface file into `joint`, entry by entry (values
/// that several entries set end as the last entry left them): every key the file writer
/// writes, taken where the file holds it; what the file lacks keeps the joint's value.
/// `Cod_w` follows the connection. Writes the joint into the current record of `table`
/// put into edit mode (the caller posts), with the flag of given forces. False, with
/// nothing written, when the file cannot be read; a value that cannot be taken raises
/// EInterfaceReadError (interfaceread.h), with nothing written into the table. Where the
/// file says one thing twice and the two disagree, the joint keeps one of them and
/// `notes`, where given, gets a line saying which (texts of the program language).
bool ImportSimpleInterfaceFile(TJointData& joint, const std::string& fileName, TTable* table,
                               std::vector<std::string>* notes = nullptr);
