#pragma once

#include "reports/ReviewGrid.h"

class Program;

// Account review, general accounts: the first of the review grids; a double click opens
// the subsidiary accounts of the row's general account.
class TfrmRvTKol final : public ReviewGrid {
public:
    explicit TfrmRvTKol(Program& prog);

    std::string calc_s_number();

    db::Query& adoqRvTKol = adoqReview;
    // Under the options panel and the grid, never seen: Escape's own close.
    forms::Button Exitt { *this, "Exitt" };

    void FormShow();
    void DBGrid1DblClick();
};
