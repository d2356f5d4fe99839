/*
 * Decides when a touched node is hit, with one engine state for each damage mode. Contacts arrive
 * inside the physics step, where the states record them and may hit at once; transitions wait for
 * update. Three of the modes go on to SendDieEvent, whose message the bullet's behaviour may turn
 * into its ending. Records of touched nodes are cleared on exit, so a pooled bullet starts without
 * them.
 */
#include "player/bullets/damage_processor.h"

#include "player/bullets/contact_state.h"

namespace AI::BulletEngine {
namespace {

class onTransitionWhenContactObjectState : public ContactState {
  void onEnter() override {
    hit_ = false;
    ContactState::onEnter();
  }

  void update(float dt) override { hit_ ? onTransition() : State::update(dt); }

  void contactBegin(Node* other) override {
    // The first contact uses up the hit, whether or not the node can be hurt. More contacts in the
    // same step are ignored, since the transition comes at the next update.
    if (!std::exchange(hit_, true)) owner().attack(other);
  }

  bool hit_ = false;
};

class OnlyOnceWithNearestObjects : public ContactState {
  void update(float dt) override {
    // Contacts of one physics step are gathered first and compared here: of nodes at distances 30
    // and 12, the one at 12 is hit.
    Node* nearest = touched_.nearestTo(owner().getPosition());
    if (!nearest) return State::update(dt);
    owner().attack(nearest);
    onTransition();
  }

  void onExit() override {
    ContactState::onExit();
    touched_.clear();
  }

  void contactBegin(Node* other) override { touched_.add(other); }

  TouchedNodes touched_;
};

class damageProcessOfOnePerObject : public ContactState {
  void onExit() override {
    ContactState::onExit();
    hit_.clear();
  }

  void contactBegin(Node* other) override {
    // hit_ keeps a node after the touch ends, so one that leaves and comes back is not hit again.
    if (hit_.add(other)) owner().attack(other);
  }

  TouchedNodes hit_;
};

class OncePerObjectAndRefresh : public ContactAndSeparationState {
 public:
  explicit OncePerObjectAndRefresh(float refresh) : refresh_(refresh) {}

 protected:
  void update(float dt) override {
    // A hit may switch its target's body off, which ends the contact there and then.
    std::vector<RefPtr<Node>> due;
    for (contactData& contact : contacts_) {
      if (!contact.node->isRunning()) continue;
      contact.elapsed += dt;
      // Time must pass the refresh, not just reach it: with a refresh of 3 and steps of 0.5, the
      // next hit comes at 3.5. No time is counted for a node that is not running.
      if (contact.elapsed <= refresh_) continue;
      contact.elapsed = 0;
      // contactEnd erases from contacts_, so a hit made inside this loop could invalidate it. The
      // references in due also keep the nodes alive until they are hit.
      due.push_back(contact.node);
    }
    for (Node* node : due) owner().attack(node);
    State::update(dt);
  }

  void onExit() override {
    ContactAndSeparationState::onExit();
    contacts_.clear();
  }

  void contactBegin(Node* other) override {
    // A second begin from a node already in contact does not hit it again. contactEnd forgets the
    // node, so a new touch hits at once.
    if (!other || find(other) != contacts_.end()) return;
    contacts_.push_back({other});
    owner().attack(other);
  }

  void contactEnd(Node* other) override {
    if (const auto contact = find(other); contact != contacts_.end()) contacts_.erase(contact);
  }

 private:
  struct contactData {
    RefPtr<Node> node;
    float elapsed = 0;
  };

  std::vector<contactData>::iterator find(Node* node) {
    return std::ranges::find(contacts_, node, [](const contactData& each) { return each.node.get(); });
  }

  float refresh_;
  std::vector<contactData> contacts_;
};

class OncePerObjectAndRefresh_DestoryWhenContractWallOrObject : public OncePerObjectAndRefresh {
 public:
  using OncePerObjectAndRefresh::OncePerObjectAndRefresh;

 private:
  void onEnter() override {
    die_ = false;
    OncePerObjectAndRefresh::onEnter();
  }

  void update(float dt) override {
    OncePerObjectAndRefresh::update(dt);
    if (die_) onTransition();
  }

  void contactBegin(Node* other) override {
    if (!other) return;
    const int tag = other->getTag();
    // Tags from DOOR_REGION_FLAG up end the bullet too. The base still gets the contact, so what
    // ends the bullet is also passed to attack.
    if (tag == gameNodeTag::OBJECT || tag >= gameNodeTag::DOOR_REGION_FLAG) die_ = true;
    OncePerObjectAndRefresh::contactBegin(other);
  }

  bool die_ = false;
};

class SendDieEvent : public FSM::StateOf<Bullet> {
  void onEnter() override { owner().send(Message::DIE); }
};

// The engine starts in `hitting`. Without `then` that state has no transition, so the mode goes on
// until the bullet ends by other means.
FSM::EnginePtr assemble(Bullet& bullet, DamageProcessor::Mode mode, FSM::State* hitting,
                        FSM::State* then = nullptr) {
  auto engine = std::make_unique<DamageProcessor>(&bullet, static_cast<int>(mode));
  engine->root().addState(hitting, true);
  if (then) hitting->addNormalTransition(engine->root().addState(then)->index());
  return engine;
}

}  // namespace

FSM::EnginePtr DamageProcessor::create(Bullet& bullet, Mode mode, float refresh) {
  switch (mode) {
    case Mode::kOnce: return createOnceProcess(bullet);
    case Mode::kOnceWithNearestObjects: return createOnceProcessWithNearestObjects(bullet);
    case Mode::kOncePerObject: return createOncePerObject(bullet);
    case Mode::kOncePerObjectAndRefresh: return createOncePerObjectAndRefresh(bullet, refresh);
    case Mode::kRefreshUntilWallOrObject:
      return createOncePerObjectAndRefresh_DestoryWhenContactWallOrObject(bullet, refresh);
  }
  return nullptr;
}

FSM::EnginePtr DamageProcessor::createOnceProcess(Bullet& bullet) {
  return assemble(bullet, Mode::kOnce, new onTransitionWhenContactObjectState, new SendDieEvent);
}

FSM::EnginePtr DamageProcessor::createOnceProcessWithNearestObjects(Bullet& bullet) {
  return assemble(bullet, Mode::kOnceWithNearestObjects, new OnlyOnceWithNearestObjects, new SendDieEvent);
}

FSM::EnginePtr DamageProcessor::createOncePerObject(Bullet& bullet) {
  return assemble(bullet, Mode::kOncePerObject, new damageProcessOfOnePerObject);
}

FSM::EnginePtr DamageProcessor::createOncePerObjectAndRefresh(Bullet& bullet, float refresh) {
  return assemble(bullet, Mode::kOncePerObjectAndRefresh, new OncePerObjectAndRefresh(refresh));
}

FSM::EnginePtr DamageProcessor::createOncePerObjectAndRefresh_DestoryWhenContactWallOrObject(Bullet& bullet,
                                                                                             float refresh) {
  return assemble(bullet, Mode::kRefreshUntilWallOrObject,
                  new OncePerObjectAndRefresh_DestoryWhenContractWallOrObject(refresh), new SendDieEvent);
}

}  // namespace AI::BulletEngine
