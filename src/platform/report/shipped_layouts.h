#pragma once

#include <string>
#include <vector>

namespace report {

struct ShippedLayout {
    std::string file;   // "KolS.rpt"
    std::string text;
};

// Every layout the installation puts into Zoda_vusk/Reports (generated source).
const std::vector<ShippedLayout>& shipped_layouts();

}  // namespace report
