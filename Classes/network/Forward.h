// Forward declarations of the server connections, for headers that only pass pointers.
#pragma once

class ConnectManager;
class NetConnect;

namespace QSystem {
namespace Net {
class QMessage;
class QTSocket;
} // namespace Net
} // namespace QSystem
