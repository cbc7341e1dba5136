/*
 * Turns pack requests into something a routine can wait for. The component pumps the deliveries
 * once a frame, while WaitFor and Deliver check the request frame by frame until it is done.
 * Without a living runner nothing here moves a request on.
 */
#include "content/packs/pack_delivery_runner.h"

#include "engine/scene/schema.h"

namespace tovin {
namespace {

const char* Explain(DeliveryError error) {
  switch (error) {
    case DeliveryError::None: return "none has occurred";
    case DeliveryError::NotFound: return "the pack source has no pack of that name";
    case DeliveryError::Network: return "the pack source cannot be reached; check the network and try again";
    case DeliveryError::NotPermitted: return "the pack source does not permit the download";
    case DeliveryError::NoStorage: return "there is not enough storage; make room and try again";
    case DeliveryError::Unreadable: return "the pack is damaged";
    case DeliveryError::Cancelled: return "the download was cancelled";
    case DeliveryError::Internal: break;
  }
  return "the delivery itself has failed";
}

}  // namespace

TOVIN_COMPONENT(PackDeliveryRunner);

void PackDeliveryRunner::OnCreate() {
  // A second runner destroys itself, so that two of them do not go on pumping.
  if (Instance) return Self().Destroy();
  Instance = this;
}

Routine PackDeliveryRunner::WaitFor(PackDelivery::Request request) {
  while (!request->done) co_await NextFrame();
  if (request->error == DeliveryError::None) co_return;
  Log("Pack download error: {}", Explain(request->error));
  co_await NextFrame();
}

Routine PackDeliveryRunner::Deliver(std::string packName, const Pack** delivered, DeliveryError* error) {
  // A pack that the source does not have is not asked for, so that every start does not log its absence.
  *delivered = nullptr;
  // Set up front, so that a pack the source does not offer leaves a null pack and None.
  if (error) *error = DeliveryError::None;
  // Empty until the source can tell. The loop below tests for an answer, not for a yes, so a false
  // ends it too.
  std::optional<bool> offered;
  while (!(offered = PackDelivery::IsOffered(packName))) co_await NextFrame();
  if (!*offered) co_return;
  const PackDelivery::Request request = PackDelivery::Retrieve(packName);
  co_await WaitFor(request);
  *delivered = request->pack;
  // Written after waits, so both targets must outlive this routine; callers pass locals of the
  // routine that awaits it.
  if (error) *error = request->error;
}

}  // namespace tovin
