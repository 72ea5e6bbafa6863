// Loading the files that options name. Each loader lists what it found on standard output and registers
// it, so that later files can refer to it. A file that yields nothing is a failure.
#pragma once

namespace kv::meshlook {

void ViewerShadeTablesLoad(const char* file);

/// `argument` is "file[,name[,name...]]": the names replace those of the file's first maps.
void ViewerTexturesLoad(const char* argument);

void ViewerMaterialsLoad(const char* file);
void ViewerMaterialScriptLoad(const char* file);
void ViewerModelsLoad(const char* file);

} // namespace kv::meshlook
