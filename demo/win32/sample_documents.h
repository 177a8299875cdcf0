// The six sample documents, one per button of the demo form.
#pragma once

#include "demo/win32/sample_context.h"

namespace zuvo::demo {

void buildBasicsSample(const SampleContext& context);
void buildFancyTextSample(const SampleContext& context);
void buildWrappingSample(const SampleContext& context);
void buildInvoiceSample(const SampleContext& context);
void buildBookmarksSample(const SampleContext& context);
void buildLabelsSample(const SampleContext& context);

}  // namespace zuvo::demo
