/*
 * Holds plain value types for text appearance and direction; Font compares member by member, so a
 * difference in colour alone makes two fonts unequal.
 */
#pragma once

#include "platform/forms/color.h"

#include <string>

namespace forms {

struct Font {
    std::string name = "Tahoma";
    int size = 8;                 // points
    Color color = clWindowText;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class BidiMode { LeftToRight, RightToLeft, RightToLeftNoAlign, RightToLeftReadingOnly };
enum class Alignment { Left, Right, Center };

}  // namespace forms
