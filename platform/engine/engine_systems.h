#pragma once
// The engine services that take part in every frame, owned together and
// added to a world in frame order.
namespace gb {

class World;

class EngineSystems {
public:
    EngineSystems();
    ~EngineSystems();
    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;

    void attach(World& world);
};

}  // namespace gb
