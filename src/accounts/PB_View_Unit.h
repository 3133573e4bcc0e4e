#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <array>

class Program;

// The phone book's read-only contact card.
class TfrmPB_View final : public forms::Form {
public:
    explicit TfrmPB_View(Program& prog);

    forms::PageControl PageControl1 { *this, "PageControl1" };
    forms::TabSheet TabSheet1 { PageControl1, "TabSheet1" };
    forms::TabSheet TabSheet2 { PageControl1, "TabSheet2" };
    forms::TabSheet TabSheet3 { PageControl1, "TabSheet3" };
    // Person and firm: family name, name, company, job title, address.
    forms::Label lblFname { TabSheet1, "lblFname" };
    forms::Label lblName { TabSheet1, "lblName" };
    forms::Label lblCompany { TabSheet1, "lblCompany" };
    forms::Label lblPost { TabSheet1, "lblPost" };
    forms::Label lblAddress { TabSheet1, "lblAddress" };
    // Numbers: mobile, work, home, fax, others.
    forms::Label lblMobile { TabSheet2, "lblMobile" };
    forms::Label lblWork { TabSheet2, "lblWork" };
    forms::Label lblHome { TabSheet2, "lblHome" };
    forms::Label lblFax { TabSheet2, "lblFax" };
    forms::Label lblOther { TabSheet2, "lblOther" };
    // Internet: e-mail and website.
    forms::Label lblEmail { TabSheet3, "lblEmail" };
    forms::Label lblWebsite { TabSheet3, "lblWebsite" };

    void show_contact(db::Query& list);
    void FormShow();

private:
    void lay_out();
    Program& prog;
};
