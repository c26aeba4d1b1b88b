#include "input/OutputClash.h"

#include "files/FileSafety.h"

namespace halvern {

namespace {

constexpr const char* kOutputFile = " output file";

}  // namespace

bool LeadToOneFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    // The writer follows a link before it writes: a link to a file not yet made leads there.
    return SameFile(ResolveLinks(a), ResolveLinks(b));
}

std::optional<TOutputClash> FindOutputClash(const std::vector<TRoleFile>& outputs,
                                            const std::vector<TRoleFile>& others) {
    for (size_t k = 0; k < outputs.size(); ++k) {
        const TRoleFile& out = outputs[k];
        for (const TRoleFile& other : others)
            if (LeadToOneFile(out.name, other.name))
                return TOutputClash{out.role, out.name, other.role};
        for (size_t j = 0; j < k; ++j)
            if (LeadToOneFile(out.name, outputs[j].name))
                return TOutputClash{out.role, out.name, outputs[j].role + kOutputFile};
    }
    return std::nullopt;
}

std::string OutputClashText(const TOutputClash& clash) {
    return "Cannot create " + clash.output + kOutputFile + ": " + clash.name + "\r(it is the " +
           clash.other + ").";
}

std::vector<std::string> OutputClashLogLines(const TOutputClash& clash) {
    return {"  Aborted: the " + clash.output + kOutputFile + " is the " + clash.other + ":",
            "  " + clash.name};
}

std::vector<TRoleFile> RunOutputs(const TEngineFileNames& names, bool initialConditions,
                                  bool inelasticEvents) {
    std::vector<TRoleFile> outputs = {{names.dynamics, "dynamical variables"}};
    if (initialConditions) outputs.push_back({names.initialConditions, "initial conditions"});
    if (inelasticEvents) outputs.push_back({names.inelasticEvents, "inelastic"});
    return outputs;
}

std::vector<TRoleFile> DialogOutputs(const TEngineFileNames& names) {
    return RunOutputs(names, true, true);
}

}  // namespace halvern
