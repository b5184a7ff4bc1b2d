#pragma once
// Dynamic data exchange between programs of one user, with the calls of the
// Windows DDE management library: a program registers a service name and
// answers transactions in its callback; another connects to the service and
// topic and sends execute, poke and request transactions. Conversations run
// on local sockets in the user's private folder (dde_socket.h); a server
// answers only peers of its own user.
//
// A server's callback runs on the thread that handles its sockets: the
// program's event loop, through the watcher it sets (DdeSetSocketWatcher),
// and a client of the same program while it waits for an answer, so that a
// program can talk to its own service.

#include "platform/win/windefs.h"

struct tDdeString;
struct tDdeConversation;
struct tDdeData;
using HSZ = tDdeString*;
using HCONV = tDdeConversation*;
using HDDEDATA = tDdeData*;
using PFNCALLBACK = HDDEDATA (*)(UINT type, UINT format, HCONV conversation, HSZ hsz1, HSZ hsz2,
                                 HDDEDATA data, ULONG_PTR data1, ULONG_PTR data2);

// Transactions a callback receives and a client sends.
inline constexpr UINT XTYP_CONNECT = 0x1062;     // hsz1 the topic, hsz2 the service
inline constexpr UINT XTYP_DISCONNECT = 0x00C2;  //
inline constexpr UINT XTYP_EXECUTE = 0x4050;     // data the command
inline constexpr UINT XTYP_POKE = 0x4090;        // hsz2 the item, data its value
inline constexpr UINT XTYP_REQUEST = 0x20B0;     // hsz2 the item
// The flags of an execute or poke answer.
inline constexpr ULONG_PTR DDE_FACK = 0x8000;
inline constexpr ULONG_PTR DDE_FBUSY = 0x4000;
inline constexpr ULONG_PTR DDE_FNOTPROCESSED = 0;
inline constexpr UINT CF_TEXT = 1;
inline constexpr int CP_WINANSI = 1004;
inline constexpr DWORD APPCLASS_STANDARD = 0;
inline constexpr UINT DNS_REGISTER = 1;
inline constexpr UINT DNS_UNREGISTER = 2;

// Errors of DdeGetLastError and DdeInitialize.
inline constexpr UINT DMLERR_NO_ERROR = 0;
inline constexpr UINT DMLERR_BUSY = 0x4001;
inline constexpr UINT DMLERR_DATAACKTIMEOUT = 0x4002;
inline constexpr UINT DMLERR_DLL_NOT_INITIALIZED = 0x4003;
inline constexpr UINT DMLERR_EXECACKTIMEOUT = 0x4005;
inline constexpr UINT DMLERR_INVALIDPARAMETER = 0x4006;
inline constexpr UINT DMLERR_NOTPROCESSED = 0x4009;
inline constexpr UINT DMLERR_NO_CONV_ESTABLISHED = 0x400A;
inline constexpr UINT DMLERR_POKEACKTIMEOUT = 0x400B;
inline constexpr UINT DMLERR_SERVER_DIED = 0x400E;
inline constexpr UINT DMLERR_SYS_ERROR = 0x400F;

// A new instance with its callback; *instance receives its number.
UINT DdeInitialize(DWORD* instance, PFNCALLBACK callback, DWORD command, DWORD reserved);
// Ends the instance's conversations and service and frees its handles.
BOOL DdeUninitialize(DWORD instance);
UINT DdeGetLastError(DWORD instance);

HSZ DdeCreateStringHandle(DWORD instance, LPCSTR text, int codePage);
BOOL DdeFreeStringHandle(DWORD instance, HSZ text);
// Copies at most size - 1 characters and a terminator; the text's length
// (whatever fits) when buffer is null.
DWORD DdeQueryString(DWORD instance, HSZ text, LPSTR buffer, DWORD size, int codePage);
// 0 when equal without regard to case, else -1 or 1.
int DdeCmpStringHandles(HSZ first, HSZ second);

// DNS_REGISTER offers the service to other programs; DNS_UNREGISTER withdraws
// it (a null service: every service of the instance). Null on failure.
HDDEDATA DdeNameService(DWORD instance, HSZ service, HSZ reserved, UINT command);

// The first server of the user whose callback accepts the service and topic;
// null (DMLERR_NO_CONV_ESTABLISHED) when none does.
HCONV DdeConnect(DWORD instance, HSZ service, HSZ topic, void* context);
BOOL DdeDisconnect(HCONV conversation);
// Sends a transaction and waits at most timeoutMs for its answer. A data
// handle (the caller frees it) when the server acknowledged or answered;
// null when it was busy, did not process it, did not answer in time or went
// away (DdeGetLastError says which). *result receives the answer's flags.
HDDEDATA DdeClientTransaction(const BYTE* data, DWORD size, HCONV conversation, HSZ item, UINT format,
                              UINT type, DWORD timeoutMs, DWORD* result);

// Data for a request's answer (made by a server's callback).
HDDEDATA DdeCreateDataHandle(DWORD instance, const BYTE* data, DWORD size, DWORD offset, HSZ item,
                             UINT format, UINT command);
// Copies at most size bytes from offset; the data's size when buffer is null.
DWORD DdeGetData(HDDEDATA data, BYTE* buffer, DWORD size, DWORD offset);
BOOL DdeFreeDataHandle(HDDEDATA data);

// How the program's event loop watches the sockets of its services: add
// calls ready(socket) whenever the socket can be read, remove stops that.
struct tDdeSocketWatcher {
    void (*add)(int socket, void (*ready)(int socket)) = nullptr;
    void (*remove)(int socket) = nullptr;
};
void DdeSetSocketWatcher(const tDdeSocketWatcher& watcher);
