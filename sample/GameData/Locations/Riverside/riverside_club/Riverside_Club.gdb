Riverside_Club
{
  Filter Properties = RoadCourse OW2000 GTM Touring
  Attrition = 30
  TrackName = Riverside Club Loop
  EventName = Riverside Club Loop
  VenueName = Riverside Park
  Location = Elmbridge
  Length = 2.10 km
  TrackType = Parkland Road Course
  RaceLaps = 20
  GarageDepth = 2.0
}
