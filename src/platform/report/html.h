#pragma once

#include "platform/report/document.h"

#include <string>

namespace report {

// The whole document as one right-to-left HTML page for the viewer, its pages one after
// another; every text is escaped.
std::string to_html(const Document& document);

// "&", "<", ">" and quotes as entities.
std::string html_escape(const std::string& text);

}  // namespace report
