#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <array>
#include <string>

class Program;

// Moves every voucher line of one account combination to another, in every year; the
// combinations are chosen level by level, each by its code or by its name.
class TfrmReplaceCode final : public forms::Form {
public:
    explicit TfrmReplaceCode(Program& prog);

    forms::GroupBox grpOld { *this, "grpOld" };
    forms::Label lblKol { grpOld, "lblKol" };
    forms::Edit txtKNo { grpOld, "txtKNo" };
    forms::ComboBox cmbKName { grpOld, "cmbKName" };
    forms::Label lblMoein { grpOld, "lblMoein" };
    forms::Edit txtMNo { grpOld, "txtMNo" };
    forms::ComboBox cmbMName { grpOld, "cmbMName" };
    forms::Label lblTafsil { grpOld, "lblTafsil" };
    forms::Edit txtTNo { grpOld, "txtTNo" };
    forms::ComboBox cmbTName { grpOld, "cmbTName" };
    forms::Label lblRiz { grpOld, "lblRiz" };
    forms::Edit txtRTNo { grpOld, "txtRTNo" };
    forms::ComboBox cmbRTName { grpOld, "cmbRTName" };

    forms::GroupBox grpNew { *this, "grpNew" };
    forms::Label lblKol1 { grpNew, "lblKol1" };
    forms::Edit txtKNo1 { grpNew, "txtKNo1" };
    forms::ComboBox cmbKName1 { grpNew, "cmbKName1" };
    forms::Label lblMoein1 { grpNew, "lblMoein1" };
    forms::Edit txtMNo1 { grpNew, "txtMNo1" };
    forms::ComboBox cmbMName1 { grpNew, "cmbMName1" };
    forms::Label lblTafsil1 { grpNew, "lblTafsil1" };
    forms::Edit txtTNo1 { grpNew, "txtTNo1" };
    forms::ComboBox cmbTName1 { grpNew, "cmbTName1" };
    forms::Label lblRiz1 { grpNew, "lblRiz1" };
    forms::Edit txtRTNo1 { grpNew, "txtRTNo1" };
    forms::ComboBox cmbRTName1 { grpNew, "cmbRTName1" };

    forms::Button btnDo { *this, "btnDo" };
    forms::Button BitBtn1 { *this, "BitBtn1" };
    db::Query adoqTemp;

    // Lookups of a level on the old side and (ending in 1) on the new side: `text` is a
    // name when `by_name`, else a code.
    void ret_Kol(const std::string& text, bool by_name);
    void ret_Moein(const std::string& text, bool by_name);
    void ret_Tafsil(const std::string& text, bool by_name);
    void ret_Riz_Tafsil(const std::string& text, bool by_name);
    void ret_Kol1(const std::string& text, bool by_name);
    void ret_Moein1(const std::string& text, bool by_name);
    void ret_Tafsil1(const std::string& text, bool by_name);
    void ret_Riz_Tafsil1(const std::string& text, bool by_name);

    void init_Moein_From_Kol();
    void init_Moein_From_Kol1();
    void init_cmbKol();
    void init_cmbTafsil();
    void init_cmbRizTafsil();
    void clear_boxes();
    void enable_and_clear_Moein_Comboes();
    void disable_and_clear_Moein_Comboes();
    void enable_and_clear_Tafsil_Comboes();
    void disable_and_clear_Tafsil_Comboes();
    void enable_and_clear_Riz_Tafsil_Comboes();
    void disable_and_clear_Riz_Tafsil_Comboes();
    void enable_and_clear_Moein_Comboes1();
    void disable_and_clear_Moein_Comboes1();
    void enable_and_clear_Tafsil_Comboes1();
    void disable_and_clear_Tafsil_Comboes1();
    void enable_and_clear_Riz_Tafsil_Comboes1();
    void disable_and_clear_Riz_Tafsil_Comboes1();

    void FormShow();
    void btnDoClick();
    void v();   // a sub-detail account chosen by name on the old side

private:
    enum Level { kKol, kMoein, kTafsil, kRiz };
    // One combination's boxes, from the general account down, and where the focus goes
    // once the combination is complete.
    struct Side {
        std::array<forms::Edit*, 4> code;
        std::array<forms::ComboBox*, 4> name;
        forms::Control* next_stop;
    };

    void lay_out();
    void wire_events();
    void look_up(Side& side, Level level, const std::string& text, bool by_name);
    void set_level(Side& side, Level level, bool enabled);
    void fill_names(forms::ComboBox& box, const std::string& sql, const std::string& kol = {});
    bool box_missing(Side& side, Level level, const char* message);
    void move(const std::array<std::string, 4>& was, const std::array<std::string, 4>& becomes);

    Side m_old;
    Side m_new;
    Program& prog;
};
