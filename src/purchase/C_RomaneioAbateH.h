#pragma once
// The slaughter romaneio by half-carcass (layout H) over its weighings and their two
// summaries (by species, class, typification and quality; by species): the detail window
// previews it, the settlement statement's e-mail attaches it as a PDF.
#include "platform/db/Dataset.h"
#include "platform/report/Report.h"

void MontaRomaneioAbateH(report::Report& r, db::Dataset& romaneio, db::Dataset& resumo, db::Dataset& resumo2);
