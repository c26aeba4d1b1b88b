// The batch definition file, read as the batch runner reads it, and the caption and the not-found
// message each job's label and names make (the names are not looked up: the fuzzer's texts name no
// files of ours).
#include "FuzzFiles.h"
#include "input/BatchFile.h"
#include "input/InputText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace halvern;
    std::string bytes;
    if (!ReadInputText(fuzz::WriteScratchFile("fuzz.bdf", fuzz::AsText(data, size)), bytes))
        return 0;
    const std::vector<TBatchJob> jobs = ParseBatchDefinition(bytes);
    int number = 0;
    for (const TBatchJob& job : jobs) {
        (void)BatchJobCaption(++number, job.label);
        (void)BatchJobNotFoundText(number, job.label,
                                   {{"projectile", job.files.projectile}, {"run", job.files.run}});
    }
    return 0;
}
