/*
 * Shows one contact as plain labels spread over three tabs. The caller first has the labels filled
 * from the current row of a list and then opens the form, whose show handler only picks the tab.
 * The labels hold copies, so the card keeps its text if the list moves or reloads.
 */
#include "accounts/PB_View_Unit.h"

#include "program/Program.h"

namespace {

const char* const kCaption = "frmPB_View";
const char* const kTabPerson = "مشخصات شخص / شركت";
const char* const kTabNumbers = "شماره هاي تماس";
const char* const kTabInternet = "اطلاعات اينترنتي";

}  // namespace

TfrmPB_View::TfrmPB_View(Program& prog)
    : forms::Form(prog.services, "frmPB_View")
    , prog(prog)
{
    set_caption(kCaption);
    set_border_style(forms::BorderStyle::Dialog);
    TabSheet1.set_caption(kTabPerson);
    TabSheet2.set_caption(kTabNumbers);
    TabSheet3.set_caption(kTabInternet);
    lay_out();
    on_show = [this] { FormShow(); };
}

void TfrmPB_View::show_contact(db::Query& list)
{
    // Pairs each label with its column, and all twelve are set on each call, so no value of the
    // contact shown before remains. The list must stand on a row.
    const std::array<std::pair<forms::Label*, const char*>, 12> cells = { {
        { &lblFname, "fname" }, { &lblName, "name" }, { &lblCompany, "company" }, { &lblPost, "post" },
        { &lblAddress, "address" }, { &lblMobile, "mobilen" }, { &lblWork, "workn" }, { &lblHome, "homen" },
        { &lblFax, "faxn" }, { &lblOther, "othern" }, { &lblEmail, "email" }, { &lblWebsite, "website" },
    } };
    for (const auto& [label, field] : cells)
        label->set_caption(list.field(field).as_string());
}

// Each showing starts on the e-mail and website tab, whichever tab was open last.
void TfrmPB_View::FormShow() { PageControl1.set_active_page(&TabSheet3); }

// Each tab's values from the top.
void TfrmPB_View::lay_out()
{
    using A = forms::Arrangement;
    TabSheet1.set_arrangement(A::column({ lblFname, lblName, lblCompany, lblPost, lblAddress, A::stretch() }));
    TabSheet2.set_arrangement(A::column({ lblMobile, lblWork, lblHome, lblFax, lblOther, A::stretch() }));
    TabSheet3.set_arrangement(A::column({ lblEmail, lblWebsite, A::stretch() }));
    // Wide enough for the three tabs' titles.
    PageControl1.set_width(400);
    set_arrangement(A::column({ A::fill(PageControl1) }));
}
