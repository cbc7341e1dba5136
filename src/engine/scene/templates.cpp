/*
 * Builds live objects from an ObjectPlan. Template::Build fetches the plan, creates an inactive
 * root and has Builder first create the whole tree of objects and components, then set the
 * components' fields through their schemas. Only then is the root given its final name and
 * activated, if wanted. A mistake in one attribute or element is reported and skipped; only an
 * ended parent or a plan that can't be had makes the result null.
 */
#include "engine/scene/templates.h"

#include "engine/assets/library.h"
#include "engine/scene/schema.h"
#include "engine/scene/template_plan.h"

namespace tovin {
namespace {

constexpr float kDefaultSide = 100;

// With `max` left out, the anchor is a single point.
struct NamedAnchor {
  std::string_view name;
  Vec2 min;
  Vec2 max = min;
};

// y grows upwards, so the top is 1. The "fill" entries stretch along the axes on which min and max
// differ.
constexpr NamedAnchor kNamedAnchors[] = {
    {"centre", {0.5f, 0.5f}},
    {"left", {0, 0.5f}},
    {"right", {1, 0.5f}},
    {"top", {0.5f, 1}},
    {"bottom", {0.5f, 0}},
    {"top-left", {0, 1}},
    {"top-right", {1, 1}},
    {"bottom-left", {0, 0}},
    {"bottom-right", {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},
    {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},
    {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},
    {"fill-right", {1, 0}, {1, 1}},
};

// Two numbers give a point, four give min and then max. The result's `name` may view the caller's
// `text`, so it must not outlive that.
NamedAnchor ParseAnchor(std::string_view text, const FieldContext& context) {
  for (const NamedAnchor& anchor : kNamedAnchors) {
    if (anchor.name == text) return anchor;
  }
  const auto numbers = FieldCodec<std::vector<float>>::Parse(text, context);
  if (numbers.size() == 2) return {text, {numbers[0], numbers[1]}};
  if (numbers.size() == 4) return {text, {numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
  throw Fault("needs a name, two numbers or four");
}

// Names without a branch here are passed over; "name" is one, since it was used when the object
// was created.
void SetObjectAttribute(const TemplateAttribute& attribute, const FieldContext& context) {
  const auto& [name, text, place] = attribute;
  Object& object = context.object;
  if (name == "at") object.anchoredPosition = FieldCodec<Vec2>::Parse(text, context);
  if (name == "size") object.sizeDelta = FieldCodec<Vec2>::Parse(text, context);
  if (name == "scale") object.scale = FieldCodec<Vec2>::Parse(text, context);
  if (name == "tilt") object.tilt = FieldCodec<Vec2>::Parse(text, context);
  if (name == "rotation") object.rotation = FieldCodec<float>::Parse(text, context);
  if (name == "pivot") object.pivot = ParseAnchor(text, context).min;
  if (name == "anchor") {
    const NamedAnchor anchor = ParseAnchor(text, context);
    object.anchorMin = anchor.min;
    object.anchorMax = anchor.max;
  }
  if (name == "active") {
    const bool active = FieldCodec<bool>::Parse(text, context);
    // The root's own "active" is left to Template::Build, because the root has to stay inactive
    // until its fields are set.
    if (&object != &context.root) object.SetActive(active);
  }
}

// One mistake costs one field, not the screen.
template <class Step>
void Attempt(const std::string& place, std::string_view owner, std::string_view field, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    ReportFault(fmt::format("{}: {}.{}: {}", place, owner, field, error.what()));
  }
}

// Builds in two passes, because a field may refer to an object further down the file.
class Builder {
 public:
  Builder(Object& root, const Library& library) : root_(root), library_(library) {}

  void BuildTree(const ObjectPlan& plan, Object& object) {
    const FieldContext context{object, root_, library_};
    for (const TemplateAttribute& attribute : plan.own.attributes) {
      Attempt(attribute.place, "object", attribute.name, [&] { SetObjectAttribute(attribute, context); });
    }
    // Has to follow the attributes, as the anchor decides the default. With "fill-x", min.x 0 and
    // max.x 1 differ, so the width is 0 on top of the stretch, while the height is 100.
    if (!plan.own.Find("size")) {
      object.sizeDelta = {object.anchorMin.x == object.anchorMax.x ? kDefaultSide : 0,
                          object.anchorMin.y == object.anchorMax.y ? kDefaultSide : 0};
    }
    for (const TemplateElement& element : plan.own.children) {
      if (const ComponentType* type = ComponentType::Named(element.tag)) {
        // Only noted here; the fields wait for SetFields. The entry refers to the plan's element,
        // so the plan must outlive the builder.
        components_.push_back({element, *type, object.Attach(type->create())});
      } else {
        ReportFault(fmt::format("{}: no component \"{}\"", element.place, element.tag));
      }
    }
    for (const ObjectPlan& child : plan.children)
      BuildTree(child, Object::Create(child.own.Value("name"), object));
  }

  void SetFields() const {
    for (const auto& [element, type, component] : components_) {
      // The owner is passed as a Component*, not as a pointer to the derived class, because Schema
      // casts the void* back to exactly that.
      SetFieldsOf(&component, &component, type.GetSchema(), element, {component.Self(), root_, library_});
    }
  }

 private:
  struct Built {
    const TemplateElement& element;
    const ComponentType& type;
    Component& component;
  };

  // `component` is null for a record.
  static void SetFieldsOf(void* owner, Component* component, const Schema& schema,
                          const TemplateElement& element, const FieldContext& context) {
    for (const TemplateAttribute& attribute : element.attributes) {
      Attempt(attribute.place, element.tag, attribute.name, [&] {
        // "enabled" belongs to every component without being described. In a record it is an
        // ordinary field.
        if (component && attribute.name == "enabled") {
          component->SetEnabled(FieldCodec<bool>::Parse(attribute.value, context));
        } else {
          schema.Set(owner, attribute.name, attribute.value, context);
        }
      });
    }
    // For a record `component` is null and so is the cast. A component that reads its own elements
    // gets all of them, and its schema's lists are not consulted.
    if (auto* reader = dynamic_cast<ReadsElements*>(component); reader && !element.children.empty()) {
      return Guarded("template", [&] { reader->ReadElements(element, context); });
    }
    for (const TemplateElement& item : element.children) {
      Attempt(item.place, element.tag, item.tag, [&] {
        const Schema::FieldInfo& list = schema.GetList(item.tag);
        // Appends an empty record and fills it in place. Its address holds only until the next
        // append to the same list, which comes after this call has returned. A bad attribute
        // inside is caught further in, so the record stays with its other fields.
        SetFieldsOf(list.append(list.locate(owner, list.member)), nullptr, list.itemSchema(), item, context);
      });
    }
  }

  Object& root_;
  const Library& library_;
  std::vector<Built> components_;
};

}  // namespace

Template::Template(std::string_view name) : Template(name, Resources()) {}
Template::Template(std::string_view name, const Library& library) : name_(name), library_(library) {}

// Looks the file up on each call but does not read it, so a template with broken XML still counts
// as present.
Template::operator bool() const { return library_ && FindResource(*library_, "templates", name_, {".xml"}); }

Ref<Object> Template::InstantiateAs(std::string_view objectName, Ref<Object> parent) const {
  return Build(objectName, parent, true);
}

Ref<Object> Template::BuildInactive(Ref<Object> parent) const { return Build({}, parent, false); }

Ref<Object> Template::Build(std::string_view objectName, Ref<Object> parent, bool activate) const {
  if (parent.GetLife().HasEnded()) return nullptr;
  const ObjectPlan* plan = nullptr;
  // A fault leaves `plan` null, which the next line turns into a null result.
  Guarded("template", [&] { plan = &PlanOf(name_, *library_); });
  if (!plan) return nullptr;

  Object& root = Object::Create(plan->own.Value("name"), parent);
  // Comes before any component is attached, so the root is not active while fields are still
  // missing.
  root.SetActive(false);
  Builder builder(root, *library_);
  builder.BuildTree(*plan, root);
  builder.SetFields();
  // Renamed only after SetFields, so fields are parsed while the root still has the name from its
  // template.
  root.name = objectName.empty() ? root.name + "(Clone)" : std::string(objectName);
  // A template whose root says active="false" stays inactive even when activation was asked for.
  root.SetActive(activate && plan->own.Value("active") != "false");
  return root;
}

// An empty text is a valid way to name no template. Otherwise the name is sought in the library of
// the template being built, and a missing one is reported at the field that names it, not at first
// use.
Template FieldCodec<Template>::Parse(std::string_view text, const FieldContext& context) {
  if (text.empty()) return {};
  Template named(text, context.library);
  if (!named) throw Fault(fmt::format("no template \"{}\"", text));
  return named;
}

}  // namespace tovin
