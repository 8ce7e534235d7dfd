#pragma once

#include "service/apicall.h"
#include "service/apiresult.h"

// Waits (events still processed) for call to finish and returns its outcome. A call still under
// way after timeoutMs is cancelled and comes back as a timeout with status -1, which no real
// answer has, so the test's own check fails on it.
ApiResult resultOf(ApiCall* call, int timeoutMs = 30000);
