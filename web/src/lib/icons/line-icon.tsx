import type { IconName } from "lucide-react/dynamic";
import {
  type ForwardRefExoticComponent,
  type RefAttributes,
  type SVGProps,
  forwardRef,
} from "react";
import { classNames, spriteUrls } from "virtual:line-icon-sprite";

export interface LineIconProps extends Omit<SVGProps<SVGSVGElement>, "ref"> {
  size?: number | string;
}

export type LineIcon = ForwardRefExoticComponent<LineIconProps & RefAttributes<SVGSVGElement>>;

// An icon with no name or role of its own is decoration and hidden from
// assistive technology.
function isLabelled(props: object): boolean {
  return Object.entries(props).some(
    ([prop, value]) =>
      value != null && (prop.startsWith("aria-") || prop === "role" || prop === "title"),
  );
}

/**
 * A lucide line icon drawn from the build's sprite: the page holds one `<use>`
 * instead of the icon's path data, with lucide's attributes and classes, so
 * `currentColor`, stroke widths and size classes apply as before.
 */
export function lineIcon(name: IconName): LineIcon {
  const iconClass = classNames[name] ?? `lucide lucide-${name}`;
  const href = `${spriteUrls[name]}#${name}`;
  const Icon = forwardRef<SVGSVGElement, LineIconProps>(function Icon(
    { size = 24, strokeWidth = 2, className, children, ...rest },
    ref,
  ) {
    return (
      <svg
        ref={ref}
        width={size}
        height={size}
        viewBox="0 0 24 24"
        fill="none"
        stroke="currentColor"
        strokeWidth={strokeWidth}
        strokeLinecap="round"
        strokeLinejoin="round"
        className={className ? `${iconClass} ${className}` : iconClass}
        aria-hidden={isLabelled(rest) ? undefined : "true"}
        {...rest}
      >
        <use href={href} />
        {children}
      </svg>
    );
  });
  Icon.displayName = name;
  return Icon;
}

/**
 * `lineIcon` for a name written in a skill description rather than in code;
 * the sprite reads those names from the description files themselves.
 */
export const lineIconNamed: (name: IconName) => LineIcon = lineIcon;
