// The example project delivered with the program: one joint of each kind that Zub
// calculates, put into the user's working directory on the first start, so that the
// first start opens a joint drawn and ready to calculate.
#pragma once

#include <string>

/// The project's name and the joint the first start opens.
extern const char* const ExampleProjectName;
extern const char* const ExampleStartJoint;

/// Makes the example project in `workDir` from the delivered texts in the program
/// directory's "examples/project/": the project file under the program's header, and
/// the joint table built record by record with the program's version. Nothing is
/// written when a file of the project exists already; a failure leaves neither file.
/// Returns the failure to show, empty when the project was made or was there.
std::string InstallExampleProject(const std::string& programDir, const std::string& workDir);
