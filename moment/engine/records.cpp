#include "engine/records.h"

#include "engine/assembly.h"

#include <cstdio>
#include <functional>
#include <cstdlib>

namespace zub::moment {

General general;
Reals<600> input;
Reals<1> increm;
Ints<9> codes;
ParamRecord param;
Ints<24> logique;
Chars<196> charact;
TexteRecord texte;

void TexteRecord::setOut(int i, std::string_view s)
{
    ZUB_CHECK_INDEX("language text", i, 1, kEntries);
    loadedFrom_.clear();
    const auto k = static_cast<std::size_t>(i - 1);
    std::string_view text = s.substr(0, static_cast<std::size_t>(kOutLen));
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // A text of the table itself is copied first: the table may move as it grows.
    std::string own;
    const auto inPool = [&](const char* p) { return std::less_equal<>()(outPool_.data(), p) &&
                                                    std::less<>()(p, outPool_.data() + outPool_.size()); };
    if (!text.empty() && inPool(text.data())) {
        own.assign(text);
        text = own;
    }
    // A text no longer than the one before takes its room; a longer one goes to the end.
    // A load sets every text twice (the stand-in first, then the file's), so the pool is
    // made anew where it has grown beyond what twice the longest texts could need.
    if (text.size() > outRoom_[k]) {
        constexpr std::size_t kMostKept = 2 * static_cast<std::size_t>(kEntries) * kOutLen;
        if (outPool_.size() + text.size() > kMostKept) {
            std::string pool;
            for (std::size_t j = 0; j < outAt_.size(); ++j) {
                const std::size_t at = pool.size();
                pool.append(outPool_, outAt_[j], outUsed_[j]);
                outAt_[j] = static_cast<std::uint32_t>(at);
                outRoom_[j] = outUsed_[j];
            }
            outPool_ = std::move(pool);
        }
        outAt_[k] = static_cast<std::uint32_t>(outPool_.size());
        outPool_.append(text.size(), ' ');
        outRoom_[k] = static_cast<std::uint16_t>(text.size());
    }
    text.copy(outPool_.data() + outAt_[k], text.size());
    outUsed_[k] = static_cast<std::uint16_t>(text.size());
}
Reals<1> crsss;
Reals<10> poutre;
Reals<279> colonne;
Reals<8> pdabout;
Reals<9> jaret;
Reals<2> haunch;
Reals<9> corn_s;
Reals<9> corn_i;
Reals<7> boulons;
Reals<9> soudure;
Reals<2> renfort;
Raid1Record raid1;
Ints<5> raid2;
StiffenerList<40> ist_c;
StiffenerList<22> ist_b;
Reals<3> epst;
Reals<7> wp96;
Reals<18> force;
Reals<6> nforce;
Reals<3> pan;
Reals<17> charge;
Reals<4> gamma;
Reals<386> ec3;
Reals<44> sprint;
Reals<11> courbes;
Reals<1> classif;
TrackedReals<3403> sorties;
ResultsRecord results;
Reals<478> biece;
TrackedReals<761> leffec;
ModRuineRecord mod_ruine;
Reals<5> contr;
Reals<24> panelsources;
Reals<7> weldsources;
Reals<1> stiffenerlength;
Reals<4> bras;
Reals<12> levier;
Reals<6> dimpan;
Ints<2> ranboul;
ZutRecord zut;
CouressRecord couress;
Reals<297> givenforces;
TrackedReals<1000> groupresistances;
Reals<40> rowresistances;
Reals<60> rowcharacterisic;
ManyVariablesRecord manyvariables;
Reals<47> mnresults;
Ints<2> supinf;
Ints<5> utilities;
Reals<2> mjresults;
Reals<2> vjresults;
Reals<2> profileresults;

void indexOutOfRange(const char* what, long index, long first, long last)
{
    std::fprintf(stderr, "moment: %s index %ld outside %ld..%ld\n", what, index, first, last);
    std::abort();
}

void iniinc()
{
    // Records that hold only what one call computes: cleared whole.
    biece.clear();
    boulons.clear();
    bras.clear();
    classif.clear();
    contr.clear();
    corn_i.clear();
    corn_s.clear();
    courbes.clear();
    ec3.clear();
    epst.clear();
    force.clear();
    haunch.clear();
    increm.clear();
    jaret.clear();
    leffec.clear();
    levier.clear();
    nforce.clear();
    pan.clear();
    panelsources.clear();
    weldsources.clear();
    stiffenerlength.clear();
    pdabout.clear();
    poutre.clear();
    renfort.clear();
    soudure.clear();
    sprint.clear();
    wp96.clear();

    // Records of which older versions of the library cleared only a part. A value of
    // the previous joint can never be right for this one, so these are cleared whole
    // too: the tail of the governing-length tables in `general`, charge(3), the
    // uncleared parts of colonne, couress, dimpan, mod_ruine, results, sorties and zut.
    general.clear();
    charge.clear();
    colonne.clear();
    couress.clear();
    dimpan.clear();
    mod_ruine = ModRuineRecord{};
    results.clear();
    sorties.clear();
    zut.clear();
    // The reader sets these again; cleared so that a failed read leaves no old values.
    gamma.clear();
    ist_b = StiffenerList<22>{};
    ist_c = StiffenerList<40>{};
    raid1 = Raid1Record{};
    input.clear();
    codes.clear();
    logique.clear();
    raid2.clear();
    param = ParamRecord{};  // counts 0, model 0 (the reader sets EC3), pi

    // Results of the interaction and of the passes: set afresh on every call, so that
    // a joint calculated for one moment sign never carries the other sign's resistance,
    // or the interaction diagram, of the joint calculated before it.
    givenforces.clear();
    groupresistances.clear();
    rowresistances.clear();
    rowcharacterisic.clear();
    manyvariables = ManyVariablesRecord{};
    mnresults.clear();
    supinf.clear();
    utilities.clear();
    mjresults.clear();
    vjresults.clear();
    profileresults.clear();
    ranboul.clear();
    boltrows = BoltRowValues{};  // lever arms and stiffnesses of the bolt rows

    // Kept from call to call: `charact` (descriptions, title and first project line
    // that the next file may not repeat; the language codes are preset by the reader),
    // `texte` (every entry is set by each read) and `crsss` (set by the driver).
}

}  // namespace zub::moment
