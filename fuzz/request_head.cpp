// The development service's request-head gate on any bytes a client could send first.
#include "fuzzsupport.h"
#include "requesthead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray head = fuzzBytes(data, size);
    // Small limits so that the fuzzer reaches them.
    const RequestHeadLimits limits{512, 1000};
    const HeadVerdict verdict = checkRequestHead(head, limits);
    // A verdict never needs more than the head limit: a longer buffer is judged the same.
    if (head.size() > limits.maxHeadBytes)
        FUZZ_CHECK(checkRequestHead(head.left(limits.maxHeadBytes), limits) == verdict);
    // More data never turns a settled verdict around.
    if (verdict != HeadVerdict::Incomplete)
        FUZZ_CHECK(checkRequestHead(head + "\r\nX: y\r\n\r\n", limits) == verdict);
    return 0;
}
