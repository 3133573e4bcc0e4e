#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "platform/report/report.h"
#include "platform/report/viewer.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Program;

// The report host: every printed report is run into this window, shown in its viewer
// and printed from there.
class TfrmReport final : public forms::Form {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    // One report run; the statement is already open in the query to bind.
    struct Run {
        std::string file;                          // the layout's name, without folder or extension
        Params params;                             // in the order they are set
        bool drill_buttons = false;
        bool modal = true;
        db::Query* query = nullptr;                // the host's adoqTemp unless another is named
        std::function<void()> before_show;         // a window's own step between view and show
    };

    explicit TfrmReport(Program& prog);

    // Opens the layout, binds the query's rows, sets the parameters, views and
    // shows the report. A failure propagates: the host is then not shown.
    void run_report(const Run& run);
    // The file of a report name on the program's drive.
    std::filesystem::path report_path(const std::string& file) const;

    db::Query adoqTemp;
    report::Application Application;
    std::unique_ptr<report::Report> IRep;

    forms::Panel pnlButtons { *this, "pnlButtons" };
    forms::Button btnMoeinTaraz { pnlButtons, "btnMoeinTaraz" };
    forms::Button btnTafsilTaraz { pnlButtons, "btnTafsilTaraz" };
    forms::Button btnRizTafsilTaraz { pnlButtons, "btnRizTafsilTaraz" };
    forms::Button btnMoeinDaftar { pnlButtons, "btnMoeinDaftar" };
    forms::Button btnTafsilDaftar { pnlButtons, "btnTafsilDaftar" };
    forms::Button btnRizTafsilDaftar { pnlButtons, "btnRizTafsilDaftar" };
    forms::Button btnViewSanad { pnlButtons, "btnViewSanad" };
    report::Viewer Viewer { *this, "Viewer" };
    forms::Button btnExit { *this, "btnExit" };
    forms::PopupMenu ActionList1 { *this, "ActionList1" };
    forms::MenuItem Action1 { ActionList1, "Action1" };

    void FormShow();
    void FormClose(forms::CloseAction& action);
    void FormResize();
    void btnMoeinTarazClick();
    void btnTafsilTarazClick();
    void btnRizTafsilTarazClick();
    void btnMoeinDaftarClick();
    void btnTafsilDaftarClick();
    void btnRizTafsilDaftarClick();
    void btnViewSanadClick();
    void Action1Execute();
    void btnExitClick();

private:
    void lay_out();
    void wire_events();
    std::vector<forms::Button*> drill_buttons();

    Program& prog;
};
