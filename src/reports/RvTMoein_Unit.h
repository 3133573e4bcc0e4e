#pragma once

#include "reports/ReviewGrid.h"

#include <string>

class Program;

// Account review, the subsidiary accounts of one general account; a double click opens
// the detail accounts of the row's subsidiary account when it takes them.
class TfrmRvTMoein final : public ReviewGrid {
public:
    explicit TfrmRvTMoein(Program& prog);

    bool check_if_moein_has_Tafsil(const std::string& kol, const std::string& moein);

    db::Query& adoqRvTMoein = adoqReview;

    void FormShow();
    void DBGrid1DblClick();
};
