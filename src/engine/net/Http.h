#pragma once

#include "base/Enum.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct HttpRequest {
    std::string Url;
    std::string Body;
    std::vector<std::pair<std::string, std::string>> Headers;
    float TimeoutSeconds = 10; ///< Of real time, for the whole exchange.
    int RedirectLimit = 1;
};

/// `ProtocolError` is an error status; `DataProcessingError` a reply that could not be taken in.
NAMED_ENUM(HttpResult, Success, ConnectionError, ProtocolError, DataProcessingError);

struct HttpResponse {
    HttpResult Result = HttpResult::ConnectionError;
    int Status = 0;
    std::string Text;
    std::string Error; ///< Empty on success.
};

namespace Http {

/// Posts the body as it is, with no content type or expect-continue handshake of its own. A failure is a response;
/// only cancellation throws.
Task<HttpResponse> Post(HttpRequest request, CancellationToken token = {});

} // namespace Http
} // namespace Engine
