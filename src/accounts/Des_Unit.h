#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

class Program;

// Standard descriptions: ready-made row texts kept per general and subsidiary account.
class TfrmDes final : public forms::Form {
public:
    explicit TfrmDes(Program& prog);

    forms::Label Label1 { *this, "Label1" };
    forms::Label Label2 { *this, "Label2" };
    forms::Label Label3 { *this, "Label3" };
    forms::Edit txtKNo { *this, "txtKNo" };
    forms::ComboBox cmbKName { *this, "cmbKName" };
    forms::Edit txtMNo { *this, "txtMNo" };
    forms::ComboBox cmbMName { *this, "cmbMName" };
    forms::Memo memDes { *this, "memDes" };
    forms::Button btnAdd { *this, "btnAdd" };
    forms::Button btnDel { *this, "btnDel" };
    forms::Button BitBtn9 { *this, "BitBtn9" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };

    db::Query adoqDes;
    db::Query adoqTemp;

    // by_name: the general account is the one titled as cmbKName says, else the one
    // coded as txtKNo says; then its subsidiary titles are listed and the moein boxes
    // emptied.
    void init_boxes_from_kno_or_kname(bool by_name);

    void FormShow();
    void txtKNoKeyPress(forms::KeyPressEvent& e);
    void txtKNoChange();
    void cmbKNameKeyPress(forms::KeyPressEvent& e);
    void txtMNoKeyPress(forms::KeyPressEvent& e);
    void txtMNoChange();
    void cmbMNameKeyPress(forms::KeyPressEvent& e);
    void cmbMNameSelect();
    void memDesKeyPress(forms::KeyPressEvent& e);
    void btnAddClick();
    void btnDelClick();
    void BitBtn9Click();
    void adoqDesBeforePost(db::Query& query);

private:
    void lay_out();
    void wire_events();
    void init_adoqDes(const std::string& kno, const std::string& mno);
    void close_list();
    // The codes a description is stored under; both must be given.
    bool codes_given() const;

    Program& prog;
};
