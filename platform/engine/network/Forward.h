// Forward declarations of the network folder.
#pragma once

namespace engine {

class HttpClient;
class HttpRequest;
class HttpResponse;
class HttpWorker;
struct HttpJob;
struct HttpResult;

} // namespace engine
