// The texts of the demo's message boxes.
#pragma once

#include <string>

namespace zuvo::demo {

constexpr char kDemoCaption[] = "zuvo Print and Preview Demonstration";

// What a button shows before the number of a failed zvStartDoc.
constexpr char kBasicsErrorPrefix[] = "Unable to initialize the print/preview engine. Error ";
constexpr char kFancyErrorPrefix[] = "Error:";
constexpr char kErrorPrefix[] = "Error: ";
// What the labels demo shows before a zvMailInit status other than 0.
constexpr char kFailedPrefix[] = "Failed: ";

// The prefix followed by the number in decimal.
std::string numberedMessage(const std::string& prefix, int number);

// Names the sample file that is missing and tells where its directory is set
// (lines broken by a carriage return alone).
std::string missingSamplesMessage(const std::string& path);

}  // namespace zuvo::demo
