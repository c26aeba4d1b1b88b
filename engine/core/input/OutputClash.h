// Output files that lead to a file the run reads or writes in another role: one of its inputs,
// another of its outputs, the batch definition file. Writing it would destroy that file or lose
// the records of one of the two outputs, so the run refuses it before anything is opened.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "input/InputFileNames.h"

namespace halvern {

// A file of a run by its name and its role: an output's kind ("dynamical variables"), or another
// file's role as the messages name it ("run's target file", "batch definition file").
struct TRoleFile {
    std::string name;
    std::string role;
};

// An output that leads to the file of another role.
struct TOutputClash {
    std::string output;  // "dynamical variables", "initial conditions", "inelastic"
    std::string name;
    std::string other;  // the other role
};

// True when both names lead to one file: the same file where it exists (another spelling, a
// symbolic or a hard link), the same place once links are followed where it does not. An empty
// name leads nowhere.
bool LeadToOneFile(const std::string& a, const std::string& b);

// The first output (its role "dynamical variables", "initial conditions" or "inelastic"), in
// the order given, that leads to the file of one of `others` or of an output before it.
std::optional<TOutputClash> FindOutputClash(const std::vector<TRoleFile>& outputs,
                                            const std::vector<TRoleFile>& others);

// "Cannot create <output> output file: <name>" and, on a line of its own, "(it is the <other>)."
std::string OutputClashText(const TOutputClash& clash);
// The red log lines of a run refused for it: "  Aborted: the <output> output file is the
// <other>:" and the name.
std::vector<std::string> OutputClashLogLines(const TOutputClash& clash);

// The outputs a run writes, in its order of checking: dynamical variables, then initial
// conditions and inelastic events where it records them.
std::vector<TRoleFile> RunOutputs(const TEngineFileNames& names, bool initialConditions,
                                  bool inelasticEvents);
// All three, as the output-files dialog holds them.
std::vector<TRoleFile> DialogOutputs(const TEngineFileNames& names);

}  // namespace halvern
