// The style analysis items the web server serves as "Player_DataAnalysis.json", one of the
// downloaded configuration files the application does not ship.
#pragma once

namespace world {

const char* styleAnalysisConfig();

} // namespace world
